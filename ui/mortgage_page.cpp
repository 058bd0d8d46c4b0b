#include "ui/mortgage_page.h"

#include <QComboBox>
#include <QPushButton>

#include "calc/payment_calculator.h"
#include "platform/control_id.h"
#include "report/currency.h"
#include "res/page_templates.h"
#include "ui/page_controls.h"
#include "ui/report_command.h"

CMortgagePage::CMortgagePage() : CPropertyPage(MortgagePageTemplate()) {}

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
    FieldExchange dx(this, FieldExchange::FromFields);
    DoDataExchange(dx);
    if (dx.Failed()) {
        return;
    }
    // The length goes over bit for bit: "-5", read as 4294967291, is -5 years.
    const auto years = static_cast<std::int32_t>(m_nMortgageYears);
    if (!AcceptReportLength(dx, IDC_YEARS, years, Monthly, m_bShowAmortization != 0)) {
        return;
    }
    CMortgagePaymentCalculator calculator(m_dSalePrice, m_dMortgageRate, years, Monthly,
                                          m_dDownPercent);
    const std::string symbol = CurrencySymbolFromName(SelectedEntryText(m_cbCurrency));
    ShowPaymentReport(calculator, symbol, m_bShowAmortization != 0);
}
