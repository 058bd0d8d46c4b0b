#include "ui/planner/planner_terms_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/control_id.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "res/page_templates.h"
#include "ui/planner/planner_labels.h"
#include "ui/report_length_check.h"
#include "ui/terms_lists.h"

namespace {

// The page's reading of the terms, field by field in the page's order; a
// mortgage's length is read unsigned and goes over bit for bit, as on its page.
void ExchangeTerms(FieldExchange& dx, LoanTerms& terms) {
    if (terms.kind == LoanKind::Mortgage) {
        dx.Number(IDC_SALE_PRICE, terms.amount);
        dx.Number(IDC_PERCENT_DOWN, terms.percentDown);
        auto years = static_cast<std::uint32_t>(terms.years);
        dx.UnsignedInteger(IDC_YEARS, years, &TooManyPaymentsMessage);
        terms.years = static_cast<std::int32_t>(years);
    } else {
        dx.Number(IDC_LOAN_AMOUNT, terms.amount);
        dx.SignedInteger(IDC_YEARS, terms.years, &TooManyPaymentsMessage);
    }
    dx.Number(IDC_RATE, terms.annualRate);
}

} // namespace

PlannerTermsPanel::PlannerTermsPanel(const LoanTerms& terms, QWidget* parent)
    : QWidget(parent), m_kind(terms.kind), m_initial(terms) {
    auto* form = new LevelFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    if (m_kind == LoanKind::Mortgage) {
        AddNumberField(form, tr("Sa&le Price of Home:"), IDC_SALE_PRICE, "salePrice");
        AddNumberField(form, tr("P&ercentage Down, %:"), IDC_PERCENT_DOWN, "percentDown");
        AddNumberField(form, tr("Length of mortgage, &years:"), IDC_YEARS, "years");
        AddNumberField(form, tr("&Interest rate, %:"), IDC_RATE, "rate");
    } else {
        AddNumberField(form, tr("&Loan amount:"), IDC_LOAN_AMOUNT, "loanAmount");
        AddNumberField(form, tr("Length of loan, &years:"), IDC_YEARS, "years");
        AddNumberField(form, tr("Annual &interest rate, %:"), IDC_RATE, "rate");
        m_periodicity = AddList(form, tr("Pay p&eriodicity:"), IDC_PERIODICITY, "periodicity");
        FillPeriodicityList(m_periodicity);
        m_periodicity->setCurrentIndex(static_cast<int>(terms.periodicity));
    }
    m_currency = AddList(form, tr("Currency:"), IDC_CURRENCY, "currency");
    FillCurrencyList(m_currency);
    m_currency->setCurrentText(
        QString::fromLatin1(terms.currency.data(), static_cast<qsizetype>(terms.currency.size())));

    // Each number as the very double the page read: the fifteen digits a
    // page writes into a field may not give it back (1.7976931348623157e308
    // would come back as infinity).
    SetAmount(terms.amount);
    if (m_kind == LoanKind::Mortgage) {
        SetField(IDC_PERCENT_DOWN, WriteExactNumberField(terms.percentDown));
        SetField(IDC_YEARS, WriteUnsignedField(static_cast<std::uint32_t>(terms.years)));
    } else {
        SetYears(terms.years);
    }
    SetRate(terms.annualRate);

    // Connected last, so that filling the fields reports no edit.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, &PlannerTermsPanel::Edited);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::currentIndexChanged, this, &PlannerTermsPanel::Edited);
    }
}

QLineEdit* PlannerTermsPanel::AddNumberField(QFormLayout* form, const QString& label, int id,
                                             const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    SetControlId(edit, id);
    AddLabelledRow(form, label, edit);
    return edit;
}

QComboBox* PlannerTermsPanel::AddList(QFormLayout* form, const QString& label, int id,
                                      const char* name) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    SetControlId(list, id);
    AddLabelledRow(form, label, list);
    return list;
}

PlannerTermsPanel::Reading PlannerTermsPanel::Read() const {
    auto* self = const_cast<PlannerTermsPanel*>(this); // reading changes no field
    FieldExchange dx(self, FieldExchange::FromFields, FieldExchange::Report::Quiet);
    LoanTerms terms = m_initial;
    ExchangeTerms(dx, terms);
    if (m_periodicity != nullptr) {
        terms.periodicity = PeriodicityFromName(SelectedEntryText(m_periodicity));
    }
    terms.currency = SelectedEntryText(m_currency);
    if (!dx.Failed()) {
        AcceptReportLength(dx, IDC_YEARS, terms.years, terms.periodicity, false);
    }
    if (dx.Failed()) {
        return {std::nullopt, FindControl(this, dx.FailedField()), dx.FailureMessage()};
    }
    return {terms, nullptr, QString()};
}

QWidget* PlannerTermsPanel::FirstField() const {
    return FindControl(this, m_kind == LoanKind::Mortgage ? IDC_SALE_PRICE : IDC_LOAN_AMOUNT);
}

void PlannerTermsPanel::SetField(int id, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(FindControl(this, id))) {
        edit->setText(QString::fromStdString(text));
    }
}

void PlannerTermsPanel::SetAmount(double amount) {
    SetField(m_kind == LoanKind::Mortgage ? IDC_SALE_PRICE : IDC_LOAN_AMOUNT,
             WriteExactNumberField(amount));
}

void PlannerTermsPanel::SetYears(std::int32_t years) {
    SetField(IDC_YEARS, WriteSignedField(years));
}

void PlannerTermsPanel::SetRate(double annualRate) {
    SetField(IDC_RATE, WriteExactNumberField(annualRate));
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_terms_panel.cpp"
