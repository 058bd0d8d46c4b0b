#pragma once

#include <cstdint>

#include "ui/payment_page.h"

// The "Mortgage" tab: sale price, percentage down, length, rate and currency;
// always paid monthly. "Calculate" shows the mortgage payment report.
class CMortgagePage : public CPaymentPage {
    Q_OBJECT

public:
    CMortgagePage();

    double m_dSalePrice;
    double m_dDownPercent;
    std::uint32_t m_nMortgageYears;
    double m_dMortgageRate;

    LoanTerms Terms() const override;

protected:
    void DoDataExchange(FieldExchange& dx) override;
};
