#include "ui/mortgage_page.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/control_id.h"
#include "res/page_templates.h"
#include "ui/link_address.h"
#include "ui/page_controls.h"
#include "ui/report_command.h"

CMortgagePage::CMortgagePage() : CPropertyPage(MortgagePageTemplate()) {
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
    if (m_cbCurrency == nullptr) { // bound once, on the first exchange
        BindLink(m_link, this, IDC_MORE_LINK);
        m_cbCurrency = qobject_cast<QComboBox*>(FindControl(this, IDC_CURRENCY));
    }
}

bool CMortgagePage::OnInitDialog() {
    m_link.SetURL(LinkAddress("/mortgages-uk.shtml").c_str());
    m_link.SetLinkText("Click HERE for more...");
    CPropertyPage::OnInitDialog();

    FillCurrencyList(m_cbCurrency);
    UpdateData(false);

    QObject::connect(CalculateButton(this), &QPushButton::clicked, this,
                     &CMortgagePage::OnCalculate);
    return true;
}

void CMortgagePage::OnCalculate() {
    if (ReadFields(true)) {
        ShowPaymentReport(Terms(), m_bShowAmortization != 0);
    }
}

std::optional<LoanTerms> CMortgagePage::ReadTermsForPlan() {
    if (!ReadFields(false)) {
        return std::nullopt;
    }
    return Terms();
}

bool CMortgagePage::ReadFields(bool bForReport) {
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
