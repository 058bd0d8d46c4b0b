#pragma once

#include <cstdint>
#include <optional>

#include "calc/loan_terms.h"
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
    double m_dLoanAmount;
    std::int32_t m_nLoanYears;
    double m_dLoanRate;
    QComboBox* m_cbPeriodicity = nullptr;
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
