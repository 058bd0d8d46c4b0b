#include "ui/loan_page.h"

#include <QComboBox>
#include <QPushButton>

#include "calc/payment_calculator.h"
#include "platform/control_id.h"
#include "report/currency.h"
#include "res/page_templates.h"
#include "ui/page_controls.h"
#include "ui/report_command.h"

CLoanPage::CLoanPage() : CPropertyPage(LoanPageTemplate()) {}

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

    // The template's own list entries, then the first exchange, which binds the controls.
    auto* periodicity = qobject_cast<QComboBox*>(FindControl(this, IDC_PERIODICITY));
    for (std::string_view entry : LoanPagePeriodicityEntries()) {
        periodicity->addItem(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    CPropertyPage::OnInitDialog();

    FillCurrencyList(m_cbCurrency);
    m_cbPeriodicity->setCurrentIndex(Monthly);
    UpdateData(false);

    QObject::connect(CalculateButton(this), &QPushButton::clicked, this, &CLoanPage::OnCalculate);
    return true;
}

void CLoanPage::OnCalculate() {
    FieldExchange dx(this, FieldExchange::FromFields);
    DoDataExchange(dx);
    if (dx.Failed()) {
        return;
    }
    const PayPeriodicity periodicity = PeriodicityFromName(SelectedEntryText(m_cbPeriodicity));
    if (!AcceptReportLength(dx, IDC_YEARS, m_nLoanYears, periodicity, m_bShowAmortization != 0)) {
        return;
    }
    CLoanCalculator calculator(m_dLoanAmount, m_dLoanRate, m_nLoanYears, periodicity);
    const std::string symbol = CurrencySymbolFromName(SelectedEntryText(m_cbCurrency));
    ShowPaymentReport(calculator, symbol, m_bShowAmortization != 0);
}
