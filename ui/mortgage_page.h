#pragma once

#include <cstdint>

#include "ui/hyperlink.h"
#include "ui/property_page.h"

class QComboBox;

// The "Mortgage" tab: sale price, percentage down, length, rate and currency;
// always paid monthly. "Calculate" shows the mortgage payment report.
class CMortgagePage : public CPropertyPage {
    Q_OBJECT

public:
    CMortgagePage();

    double m_dSalePrice = 150000.0;
    double m_dDownPercent = 15.0;
    std::uint32_t m_nMortgageYears = 20;
    double m_dMortgageRate = 5.0;
    CHyperLink m_link;
    QComboBox* m_cbCurrency = nullptr;
    std::int32_t m_bShowAmortization = 0;

    void OnCalculate();

protected:
    void DoDataExchange(FieldExchange& dx) override;
    bool OnInitDialog() override;
};
