#pragma once

#include <cstdint>
#include <optional>

#include "calc/loan_terms.h"
#include "ui/hyperlink.h"
#include "ui/property_page.h"

class QComboBox;
class QPushButton;

// What the "Mortgage" and "Loan" tabs share: a "more" link, a currency list, a
// "Show amortization" box and a "Calculate" button that reads the fields and
// shows the payment report. Each page exchanges its own fields and makes its
// terms from them.
class CPaymentPage : public CPropertyPage {
    Q_OBJECT

public:
    CHyperLink m_link;
    QComboBox* m_cbCurrency = nullptr;
    std::int32_t m_bShowAmortization = 0;

    void OnCalculate();
    // The terms the fields held at the last exchange from them.
    virtual LoanTerms Terms() const = 0;
    // Reads the fields as "Calculate" does, for a plan shown as a table rather
    // than a report: a bad field or a length that cannot be calculated gets the
    // page's message and the focus, and no terms come back.
    std::optional<LoanTerms> ReadTermsForPlan();

signals:
    // Every field was read, for a report or a plan: what they hold is worth
    // remembering.
    void FieldsRead();

protected:
    // linkPath: the path the "more" link opens on the link site.
    CPaymentPage(const DialogTemplate& dialogTemplate, const char* linkPath);

    // Binds the link and the currency list, fills the list, writes the members
    // into the fields and connects "Calculate". A page with more lists binds
    // and fills them before calling this.
    bool OnInitDialog() override;
    // Reads every field and checks the length and that every figure will be a
    // number; for a report, one that shows the schedule ("Show amortization")
    // limits the length further.
    bool ReadFields(bool bForReport);

private:
    const char* m_linkPath;
};

// The "Calculate" button (control IDOK) of page, or null when page has none.
QPushButton* CalculateButton(QWidget* page);
