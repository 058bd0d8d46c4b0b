#include "ui/payment_page.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "calc/out_of_memory.h"
#include "platform/control_id.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "report/agreed_plan.h"
#include "report/currency.h"
#include "report/payment_calculators.h"
#include "res/page_templates.h"
#include "ui/link_address.h"
#include "ui/report_dialog.h"
#include "ui/report_length_check.h"
#include "ui/terms_lists.h"

namespace {

// Builds the report and shows it in a new modal report window over the main
// window. A failure to build it (out of memory) abandons the command with an
// error box.
void ShowPaymentReport(const LoanTerms& terms, bool bShowAmortization) {
    CReportDialog dlg;
    const bool built = RunWithinMemory([&] {
        dlg.SetHtml(NewCalculator(terms)->BuildReport(CurrencySymbolFromName(terms.currency),
                                                      bShowAmortization));
        dlg.SetPlan(ComputeAgreedPlan(terms));
    });
    if (!built) {
        ShowErrorBox(QApplication::activeWindow(), QStringLiteral("Out of memory."));
        return;
    }
    dlg.DoModal();
}

} // namespace

CPaymentPage::CPaymentPage(const DialogTemplate& dialogTemplate, const char* linkPath)
    : CPropertyPage(dialogTemplate), m_linkPath(linkPath) {}

bool CPaymentPage::OnInitDialog() {
    // The address is set before binding: binding makes it the link's tooltip.
    m_link.SetURL(LinkAddress(m_linkPath).c_str());
    m_link.SetLinkText("Click H&ERE for more...");
    m_link.BindTo(FindControl(this, IDC_MORE_LINK));
    m_cbCurrency = qobject_cast<QComboBox*>(FindControl(this, IDC_CURRENCY));
    FillCurrencyList(m_cbCurrency);
    CPropertyPage::OnInitDialog();

    // "Show amortization" stands above "Calculate": the keyboard reaches it
    // first, as the eye does. The other controls keep the template's order.
    QWidget::setTabOrder(FindControl(this, IDC_SHOW_AMORTIZATION), CalculateButton(this));
    QObject::connect(CalculateButton(this), &QPushButton::clicked, this,
                     &CPaymentPage::OnCalculate);
    return true;
}

void CPaymentPage::OnCalculate() {
    if (ReadFields(true)) {
        ShowPaymentReport(Terms(), m_bShowAmortization != 0);
    }
}

std::optional<LoanTerms> CPaymentPage::ReadTermsForPlan() {
    if (!ReadFields(false)) {
        return std::nullopt;
    }
    return Terms();
}

bool CPaymentPage::ReadFields(bool bForReport) {
    FieldExchange dx(this, FieldExchange::FromFields);
    DoDataExchange(dx);
    if (dx.Failed()) {
        return false;
    }
    const LoanTerms terms = Terms();
    // The check box is read with the other fields: only then is it current.
    if (!AcceptReportLength(dx, IDC_YEARS, terms.years, terms.periodicity,
                            bForReport && m_bShowAmortization != 0)) {
        return false;
    }
    const bool mortgage = terms.kind == LoanKind::Mortgage;
    const FigureFieldIds figureIds{mortgage ? IDC_SALE_PRICE : IDC_LOAN_AMOUNT,
                                   mortgage ? IDC_PERCENT_DOWN : IDC_LOAN_AMOUNT, IDC_RATE};
    if (!AcceptFiniteFigures(dx, terms, figureIds)) {
        return false;
    }
    emit FieldsRead();
    return true;
}

QPushButton* CalculateButton(QWidget* page) {
    return qobject_cast<QPushButton*>(FindControl(page, IDOK));
}

// The class's meta-object code, compiled with this file.
#include "moc_payment_page.cpp"
