/*
 * Personal-loan page. It holds the amount, years, rate and amortization choice, and exchanges them
 * with the page's controls. It also fills the periodicity list and turns the current values into
 * LoanTerms.
 */
#include "ui/loan_page.h"

#include <QComboBox>

#include "platform/control_id.h"
#include "res/page_templates.h"
#include "ui/report_length_check.h"
#include "ui/terms_lists.h"

CLoanPage::CLoanPage() : CPaymentPage(LoanPageTemplate(), "/personal-loans-uk.shtml") {
    const LoanTerms defaults = DefaultLoanTerms();
    m_dLoanAmount = defaults.amount;
    m_nLoanYears = defaults.years;
    m_dLoanRate = defaults.annualRate;
}

void CLoanPage::DoDataExchange(FieldExchange& dx) {
    dx.Number(IDC_LOAN_AMOUNT, m_dLoanAmount);
    dx.SignedInteger(IDC_YEARS, m_nLoanYears, &TooManyPaymentsMessage);
    dx.Number(IDC_RATE, m_dLoanRate);
    dx.CheckBox(IDC_SHOW_AMORTIZATION, m_bShowAmortization);
}

bool CLoanPage::OnInitDialog() {
    m_cbPeriodicity = qobject_cast<QComboBox*>(FindControl(this, IDC_PERIODICITY));
    FillPeriodicityList(m_cbPeriodicity);
    // The list opens at the default periodicity, so a page left untouched matches
    // DefaultLoanTerms.
    m_cbPeriodicity->setCurrentIndex(DefaultLoanTerms().periodicity);
    return CPaymentPage::OnInitDialog();
}

// Fields the page does not hold keep their defaults. Periodicity and currency are read from the
// lists' selected text, so OnInitDialog must have run first to find and fill the periodicity list.
LoanTerms CLoanPage::Terms() const {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = m_dLoanAmount;
    terms.years = m_nLoanYears;
    terms.annualRate = m_dLoanRate;
    terms.periodicity = PeriodicityFromName(SelectedEntryText(m_cbPeriodicity));
    terms.currency = SelectedEntryText(m_cbCurrency);
    return terms;
}

// The class's meta-object code, compiled with this file.
#include "moc_loan_page.cpp"
