#include "ui/loan_page.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/control_id.h"
#include "res/page_templates.h"
#include "ui/link_address.h"
#include "ui/page_controls.h"
#include "ui/report_command.h"

CLoanPage::CLoanPage() : CPropertyPage(LoanPageTemplate()) {
    const LoanTerms defaults = DefaultLoanTerms();
    m_dLoanAmount = defaults.amount;
    m_nLoanYears = defaults.years;
    m_dLoanRate = defaults.annualRate;
}

void CLoanPage::DoDataExchange(FieldExchange& dx) {
    dx.Number(IDC_LOAN_AMOUNT, m_dLoanAmount);
    dx.SignedInteger(IDC_YEARS, m_nLoanYears, &TooManyPaymentsMessage);
    dx.Number(IDC_RATE, m_dLoanRate);
    if (m_cbPeriodicity == nullptr) { // bound once, on the first exchange
        BindLink(m_link, this, IDC_MORE_LINK);
        m_cbPeriodicity = qobject_cast<QComboBox*>(FindControl(this, IDC_PERIODICITY));
        m_cbCurrency = qobject_cast<QComboBox*>(FindControl(this, IDC_CURRENCY));
    }
    dx.CheckBox(IDC_SHOW_AMORTIZATION, m_bShowAmortization);
}

bool CLoanPage::OnInitDialog() {
    m_link.SetLinkText("Click HERE for more...");
    m_link.SetURL(LinkAddress("/personal-loans-uk.shtml").c_str());

    // The list entries, then the first exchange, which binds the controls.
    FillPeriodicityList(qobject_cast<QComboBox*>(FindControl(this, IDC_PERIODICITY)));
    CPropertyPage::OnInitDialog();

    FillCurrencyList(m_cbCurrency);
    m_cbPeriodicity->setCurrentIndex(DefaultLoanTerms().periodicity);
    UpdateData(false);

    QObject::connect(CalculateButton(this), &QPushButton::clicked, this, &CLoanPage::OnCalculate);
    return true;
}

void CLoanPage::OnCalculate() {
    if (ReadFields(true)) {
        ShowPaymentReport(Terms(), m_bShowAmortization != 0);
    }
}

std::optional<LoanTerms> CLoanPage::ReadTermsForPlan() {
    if (!ReadFields(false)) {
        return std::nullopt;
    }
    return Terms();
}

bool CLoanPage::ReadFields(bool bForReport) {
    FieldExchange dx(this, FieldExchange::FromFields);
    DoDataExchange(dx);
    if (dx.Failed()) {
        return false;
    }
    const LoanTerms terms = Terms();
    // The check box is read with the other fields: only then is it current.
    return AcceptReportLength(dx, IDC_YEARS, terms.years, terms.periodicity,
                              bForReport && m_bShowAmortization != 0);
}

LoanTerms CLoanPage::Terms() const {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = m_dLoanAmount;
    terms.years = m_nLoanYears;
    terms.annualRate = m_dLoanRate;
    terms.periodicity = PeriodicityFromName(SelectedEntryText(m_cbPeriodicity));
    terms.currency = SelectedEntryText(m_cbCurrency);
    return terms;
}
