#pragma once

#include <cstdint>
#include <optional>

#include "calc/loan_terms.h"
#include "ui/hyperlink.h"
#include "ui/property_page.h"

class QComboBox;

// The "Mortgage" tab: sale price, percentage down, length, rate and currency;
// always paid monthly. "Calculate" shows the mortgage payment report.
class CMortgagePage : public CPropertyPage {
    Q_OBJECT

public:
    CMortgagePage();

    double m_dSalePrice;
    double m_dDownPercent;
    std::uint32_t m_nMortgageYears;
    double m_dMortgageRate;
    CHyperLink m_link;
    QComboBox* m_cbCurrency = nullptr;
    std::int32_t m_bShowAmortization = 0;

    void OnCalculate();
    // The terms the fields held at the last exchange from them.
    LoanTerms Terms() const;
    // Reads the fields as "Calculate" does, for a plan shown as a table rather
    // than a report: a bad field or a length that cannot be calculated gets the
    // page's message and the focus, and no terms come back.
    std::optional<LoanTerms> ReadTermsForPlan();

protected:
    // Reads every field and checks the length; for a report, one that shows the
    // schedule ("Show amortization") limits the length further.
    bool ReadFields(bool bForReport);
    void DoDataExchange(FieldExchange& dx) override;
    bool OnInitDialog() override;
};
