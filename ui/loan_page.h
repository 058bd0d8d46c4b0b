#pragma once

#include <cstdint>

#include "ui/hyperlink.h"
#include "ui/property_page.h"

class QComboBox;

// The "Loan" tab: loan amount, length, annual rate, pay periodicity and
// currency; "Calculate" shows the loan payment report.
class CLoanPage : public CPropertyPage {
    Q_OBJECT

public:
    CLoanPage();

    CHyperLink m_link;
    double m_dLoanAmount = 250000.0;
    std::int32_t m_nLoanYears = 15;
    double m_dLoanRate = 8.0;
    QComboBox* m_cbPeriodicity = nullptr;
    QComboBox* m_cbCurrency = nullptr;
    std::int32_t m_bShowAmortization = 0;

    void OnCalculate();

protected:
    void DoDataExchange(FieldExchange& dx) override;
    bool OnInitDialog() override;
};
