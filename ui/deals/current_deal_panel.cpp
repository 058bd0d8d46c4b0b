/*
 * Gathers the borrower's current deal for the comparison: a check box enables a group of number
 * fields and a choice of what staying means after the fix. Each field's text change, the box's
 * toggle and the reversion button's toggle emit Edited, so the owning window can compare again.
 * Read turns the fields into a CurrentDeal inside the inputs, or into a problem naming the first
 * field that cannot be read. Show writes inputs back into the fields and sets the box last.
 */
#include "ui/deals/current_deal_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "ui/planner/planner_labels.h"

namespace {

// The object name lets tests and the window's tab order find the field; text is its starting
// value.
QLineEdit* NumberEdit(QWidget* parent, const char* name, const char* text) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

CurrentDealPanel::CurrentDealPanel(QWidget* parent) : QWidget(parent) {
    m_has = new QCheckBox(tr("I &have a current deal"), this);
    m_has->setObjectName(QStringLiteral("hasCurrentDeal"));
    m_fields = new QWidget(this);
    // A typical deal near the end of its fix, to start from.
    m_rate = NumberEdit(m_fields, "currentRate", "2.5");
    m_monthsLeft = NumberEdit(m_fields, "currentMonthsLeft", "6");
    m_reversionRate = NumberEdit(m_fields, "currentReversionRate", "7.99");
    m_exitCharge = NumberEdit(m_fields, "exitCharge", "1");
    // An emptied charge is not read, so the deal keeps CurrentDeal's own default charge.
    m_exitCharge->setPlaceholderText(tr("none"));

    auto* form = new LevelFormLayout(m_fields);
    form->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(form, tr("Its rate, %:"), m_rate);
    AddLabelledRow(form, tr("Months left of its fix:"), m_monthsLeft);
    AddLabelledRow(form, tr("Its reversion rate, %:"), m_reversionRate);
    AddLabelledRow(form, tr("Charge for leaving now, %:"), m_exitCharge);

    auto* after = new QGroupBox(tr("Staying, after the fix"), m_fields);
    m_afterReversion = new QRadioButton(tr("&Its reversion rate"), after);
    m_afterBestNewDeal = new QRadioButton(tr("The best &new deal"), after);
    m_afterReversion->setObjectName(QStringLiteral("afterFixReversion"));
    m_afterBestNewDeal->setObjectName(QStringLiteral("afterFixBestNewDeal"));
    // Both buttons share the group box as parent, so checking one clears the other.
    m_afterReversion->setChecked(true);
    auto* afterLayout = new QVBoxLayout(after);
    afterLayout->addWidget(m_afterReversion);
    afterLayout->addWidget(m_afterBestNewDeal);
    form->addRow(after);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_has);
    column->addWidget(m_fields);
    // The box starts clear, so the fields start disabled.
    EnableFields();

    connect(m_has, &QCheckBox::toggled, this, [this] {
        EnableFields();
        emit Edited();
    });
    for (QLineEdit* edit : {m_rate, m_monthsLeft, m_reversionRate, m_exitCharge}) {
        connect(edit, &QLineEdit::textChanged, this, &CurrentDealPanel::Edited);
    }
    // Switching between the two buttons always toggles this one, so one connection gives an Edited
    // for every change of choice.
    connect(m_afterReversion, &QRadioButton::toggled, this, &CurrentDealPanel::Edited);
}

void CurrentDealPanel::EnableFields() {
    m_fields->setEnabled(m_has->isChecked());
}

ReadProblem CurrentDealPanel::Read(DealComparisonInputs& inputs) const {
    // The fields' texts stay as they are, ready for when the box is ticked again.
    if (!m_has->isChecked()) {
        inputs.current.reset();
        inputs.afterFix = AfterCurrentFix::Reversion;
        return {};
    }
    CurrentDeal current;
    // On a problem, inputs is left untouched, so a half-read deal never reaches it.
    if (ReadProblem problem = ReadFields(current)) {
        return problem;
    }
    inputs.current = current;
    inputs.afterFix =
        m_afterBestNewDeal->isChecked() ? AfterCurrentFix::BestNewDeal : AfterCurrentFix::Reversion;
    return {};
}

QWidget* CurrentDealPanel::FirstUnreadableField() const {
    CurrentDeal current;
    // Reads into a throwaway deal; only the failing field matters, which is null when every field
    // reads.
    return ReadFields(current).field;
}

// Reads in screen order and stops at the first failure; rate and reversion must read, while a
// blank months or charge is skipped. For example, rate "2.5", months "" and reversion "x" give a
// problem on the reversion field, with only the rate set.
ReadProblem CurrentDealPanel::ReadFields(CurrentDeal& current) const {
    const std::optional<double> rate = ReadNumberText(m_rate->text());
    if (!rate) {
        return FieldProblem(m_rate, EnterNumberMessage());
    }
    current.rate = *rate;
    if (!m_monthsLeft->text().trimmed().isEmpty()) {
        const std::optional<std::int32_t> months = ReadIntegerText(m_monthsLeft->text());
        if (!months) {
            return FieldProblem(m_monthsLeft, EnterIntegerMessage());
        }
        current.monthsLeft = *months;
    }
    const std::optional<double> reversion = ReadNumberText(m_reversionRate->text());
    if (!reversion) {
        return FieldProblem(m_reversionRate, EnterNumberMessage());
    }
    current.reversionRate = *reversion;
    if (!m_exitCharge->text().trimmed().isEmpty()) {
        const std::optional<double> charge = ReadNumberText(m_exitCharge->text());
        if (!charge) {
            return FieldProblem(m_exitCharge, EnterNumberMessage());
        }
        current.exitCharge = *charge;
    }
    return {};
}

void CurrentDealPanel::Show(const DealComparisonInputs& inputs) {
    if (inputs.current) {
        m_rate->setText(NumberFieldText(inputs.current->rate));
        m_monthsLeft->setText(QString::fromStdString(WriteSignedField(inputs.current->monthsLeft)));
        m_reversionRate->setText(NumberFieldText(inputs.current->reversionRate));
        m_exitCharge->setText(NumberFieldText(inputs.current->exitCharge));
        (inputs.afterFix == AfterCurrentFix::BestNewDeal ? m_afterBestNewDeal : m_afterReversion)
            ->setChecked(true);
    }
    // This is set after the fields are filled; a change of state enables or disables them through
    // the toggled connection.
    m_has->setChecked(inputs.current.has_value());
}

// The class's meta-object code, compiled with this file.
#include "moc_current_deal_panel.cpp"
