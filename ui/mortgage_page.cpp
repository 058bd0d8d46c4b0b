#include "ui/mortgage_page.h"

#include "res/page_templates.h"
#include "ui/report_length_check.h"
#include "ui/terms_lists.h"

CMortgagePage::CMortgagePage() : CPaymentPage(MortgagePageTemplate(), "/mortgages-uk.shtml") {
    const LoanTerms defaults = DefaultMortgageTerms();
    m_dSalePrice = defaults.amount;
    m_dDownPercent = defaults.percentDown;
    m_nMortgageYears = static_cast<std::uint32_t>(defaults.years);
    m_dMortgageRate = defaults.annualRate;
}

void CMortgagePage::DoDataExchange(FieldExchange& dx) {
    dx.Number(IDC_SALE_PRICE, m_dSalePrice);
    dx.Number(IDC_PERCENT_DOWN, m_dDownPercent);
    dx.UnsignedInteger(IDC_YEARS, m_nMortgageYears, &TooManyPaymentsMessage);
    dx.Number(IDC_RATE, m_dMortgageRate);
    dx.CheckBox(IDC_SHOW_AMORTIZATION, m_bShowAmortization);
}

LoanTerms CMortgagePage::Terms() const {
    LoanTerms terms = DefaultMortgageTerms();
    terms.amount = m_dSalePrice;
    terms.percentDown = m_dDownPercent;
    // The length goes over bit for bit: "-5", read as 4294967291, is -5 years.
    terms.years = static_cast<std::int32_t>(m_nMortgageYears);
    terms.annualRate = m_dMortgageRate;
    terms.currency = SelectedEntryText(m_cbCurrency);
    return terms;
}

// The class's meta-object code, compiled with this file.
#include "moc_mortgage_page.cpp"
