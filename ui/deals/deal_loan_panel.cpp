#include "ui/deals/deal_loan_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "ui/planner/planner_labels.h"
#include "ui/terms_lists.h"

namespace {

QLineEdit* NumberEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

DealLoanPanel::DealLoanPanel(QWidget* parent)
    : QWidget(parent), m_amount(NumberEdit(this, "amount")), m_years(NumberEdit(this, "years")),
      m_horizon(NumberEdit(this, "horizon")), m_currency(new QComboBox(this)),
      m_nextRate(NumberEdit(this, "nextRate")), m_nextFee(NumberEdit(this, "nextFee")) {
    m_currency->setObjectName(QStringLiteral("currency"));
    FillCurrencyList(m_currency);
    m_horizon->setPlaceholderText(tr("longest initial period"));

    auto* form = new LevelFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(form, tr("Amount to &borrow or remortgage:"), m_amount);
    AddLabelledRow(form, tr("Term, &years:"), m_years);
    AddLabelledRow(form, tr("Compare over, months:"), m_horizon);
    AddLabelledRow(form, tr("Currency:"), m_currency);

    // A deal whose fix ends within the months compared moves to this one.
    m_nextRate->setPlaceholderText(tr("reversion rate"));
    m_nextFee->setPlaceholderText(tr("none"));
    AddLabelledRow(form, tr("After a shorter fix, remortgage at, %:"), m_nextRate);
    AddLabelledRow(form, tr("Remortgage fee:"), m_nextFee);

    for (QLineEdit* edit : {m_amount, m_years, m_horizon, m_nextRate, m_nextFee}) {
        connect(edit, &QLineEdit::textChanged, this, &DealLoanPanel::Edited);
    }
    connect(m_currency, &QComboBox::currentIndexChanged, this, &DealLoanPanel::Edited);
}

ReadProblem DealLoanPanel::Read(DealComparisonInputs& inputs) const {
    const std::optional<double> amount = ReadNumberText(m_amount->text());
    if (!amount) {
        return FieldProblem(m_amount, EnterNumberMessage());
    }
    const std::optional<std::int32_t> years = ReadIntegerText(m_years->text());
    if (!years) {
        return FieldProblem(m_years, EnterIntegerMessage());
    }
    std::optional<std::int32_t> horizon;
    if (!m_horizon->text().trimmed().isEmpty()) {
        horizon = ReadIntegerText(m_horizon->text());
        if (!horizon) {
            return FieldProblem(m_horizon, EnterIntegerMessage());
        }
    }
    std::optional<NextDeal> next;
    const bool feeGiven = !m_nextFee->text().trimmed().isEmpty();
    if (!m_nextRate->text().trimmed().isEmpty()) {
        const std::optional<double> rate = ReadNumberText(m_nextRate->text());
        if (!rate) {
            return FieldProblem(m_nextRate, EnterNumberMessage());
        }
        next = NextDeal{*rate, 0.0};
        if (feeGiven) {
            const std::optional<double> fee = ReadNumberText(m_nextFee->text());
            if (!fee) {
                return FieldProblem(m_nextFee, EnterNumberMessage());
            }
            next->fee = *fee;
        }
    } else if (feeGiven) {
        // A fee alone would be dropped without a word: ask for its rate.
        return FieldProblem(m_nextRate, tr("Please enter the rate to remortgage at, or clear "
                                           "the fee."));
    }
    inputs.amount = *amount;
    inputs.years = *years;
    inputs.horizonMonths = horizon;
    inputs.currency = SelectedEntryText(m_currency);
    inputs.next = next;
    return {};
}

void DealLoanPanel::Show(const DealComparisonInputs& inputs, bool withHorizon) {
    // The very double: fifteen digits may not give back a page's amount.
    m_amount->setText(QString::fromStdString(WriteExactNumberField(inputs.amount)));
    m_years->setText(QString::fromStdString(WriteSignedField(inputs.years)));
    if (withHorizon) {
        m_horizon->setText(inputs.horizonMonths
                               ? QString::fromStdString(WriteSignedField(*inputs.horizonMonths))
                               : QString());
    }
    if (withHorizon) {
        m_nextRate->setText(inputs.next ? NumberFieldText(inputs.next->rate) : QString());
        m_nextFee->setText(
            inputs.next && inputs.next->fee != 0.0 ? NumberFieldText(inputs.next->fee) : QString());
    }
    const int currency = m_currency->findText(QString::fromStdString(inputs.currency));
    if (currency >= 0) {
        m_currency->setCurrentIndex(currency);
    }
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_loan_panel.cpp"
