#pragma once

#include <cstdint>

#include "ui/payment_page.h"

// The "Loan" tab: loan amount, length, annual rate, pay periodicity and
// currency; "Calculate" shows the loan payment report.
class CLoanPage : public CPaymentPage {
    Q_OBJECT

public:
    CLoanPage();

    double m_dLoanAmount;
    std::int32_t m_nLoanYears;
    double m_dLoanRate;
    QComboBox* m_cbPeriodicity = nullptr;

    LoanTerms Terms() const override;

protected:
    void DoDataExchange(FieldExchange& dx) override;
    bool OnInitDialog() override;
};
