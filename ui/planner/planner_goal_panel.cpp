#include "ui/planner/planner_goal_panel.h"

#include <initializer_list>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/planner/planner_labels.h"

namespace {

// The combo box's data for "None".
constexpr int kNoGoal = -1;

QLineEdit* TargetEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

PlannerGoalPanel::PlannerGoalPanel(LoanKind kind, QWidget* parent)
    : QWidget(parent), m_form(new LevelFormLayout), m_unknown(new QComboBox(this)),
      m_lumpPeriod(TargetEdit(this, "goalLumpPeriod")),
      m_byPeriod(TargetEdit(this, "goalByPeriod")), m_payment(TargetEdit(this, "goalPayment")),
      m_interestToSave(TargetEdit(this, "goalInterestToSave")), m_answer(new QLabel(this)),
      m_apply(new QPushButton(tr("&Apply"), this)) {
    m_unknown->setObjectName(QStringLiteral("goal"));
    const struct {
        const char* text;
        int unknown;
    } entries[] = {
        {QT_TR_NOOP("None"), kNoGoal},
        {QT_TR_NOOP("Overpayment to be repaid by period"), static_cast<int>(SolveFor::Overpayment)},
        {QT_TR_NOOP("Lump sum to be repaid by period"), static_cast<int>(SolveFor::LumpSum)},
        {QT_TR_NOOP("Term at a payment"), static_cast<int>(SolveFor::Term)},
        {kind == LoanKind::Mortgage ? QT_TR_NOOP("Price at a payment")
                                    : QT_TR_NOOP("Amount at a payment"),
         static_cast<int>(SolveFor::Amount)},
        {QT_TR_NOOP("Rate for a payment"), static_cast<int>(SolveFor::Rate)},
        {QT_TR_NOOP("Overpayment to save interest"), static_cast<int>(SolveFor::OverpaymentToSave)},
    };
    for (const auto& entry : entries) {
        m_unknown->addItem(tr(entry.text), entry.unknown);
    }

    m_answer->setObjectName(QStringLiteral("goalAnswer"));
    m_answer->setAccessibleName(tr("Answer"));
    m_answer->setWordWrap(true);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_apply->setObjectName(QStringLiteral("goalApply"));
    m_apply->setToolTip(tr("Put the answer into the plan's inputs"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_form);
    AddLabelledRow(m_form, tr("&Find:"), m_unknown);
    m_lumpDate = AddPeriodRow(tr("In period:"), m_lumpPeriod, "goalLumpPeriodDate");
    m_byDate = AddPeriodRow(tr("Repaid &by period:"), m_byPeriod, "goalByPeriodDate");
    AddLabelledRow(m_form, tr("Payment:"), m_payment);
    AddLabelledRow(m_form, tr("Interest to save:"), m_interestToSave);
    column->addWidget(m_answer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addStretch(1);
    column->addLayout(buttons);

    ShowTargets();
    ShowAnswer(QString(), false);

    connect(m_unknown, &QComboBox::currentIndexChanged, this, [this] {
        ShowTargets();
        emit Edited();
    });
    for (QLineEdit* edit : {m_lumpPeriod, m_byPeriod, m_payment, m_interestToSave}) {
        connect(edit, &QLineEdit::textChanged, this, &PlannerGoalPanel::Edited);
    }
    for (QLineEdit* edit : {m_lumpPeriod, m_byPeriod}) {
        connect(edit, &QLineEdit::textChanged, this, &PlannerGoalPanel::ShowPeriodDates);
    }
    connect(m_apply, &QPushButton::clicked, this, &PlannerGoalPanel::ApplyRequested);
}

QLabel* PlannerGoalPanel::AddPeriodRow(const QString& label, QLineEdit* field,
                                       const char* noteName) {
    auto* note = new QLabel(this);
    note->setObjectName(QString::fromLatin1(noteName));
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note->hide(); // shown with a start date
    auto* title = new QLabel(label, this);
    NameByLabel(title, field);
    auto* pair = new QHBoxLayout;
    pair->addWidget(field, 1);
    pair->addWidget(note);
    m_form->addRow(title, pair);
    return note;
}

void PlannerGoalPanel::SetRowShown(QLineEdit* field, bool shown) {
    if (field == m_lumpPeriod || field == m_byPeriod) {
        // A row of a field and its note: the form hides the row's label,
        // the field and the note are hidden here.
        QLabel* note = field == m_lumpPeriod ? m_lumpDate : m_byDate;
        for (int row = 0; row < m_form->rowCount(); ++row) {
            QLayoutItem* item = m_form->itemAt(row, QFormLayout::FieldRole);
            if (item != nullptr && item->layout() != nullptr &&
                item->layout()->indexOf(field) >= 0) {
                m_form->setRowVisible(row, shown);
            }
        }
        field->setVisible(shown);
        note->setVisible(shown && m_dating.start.has_value());
        return;
    }
    m_form->setRowVisible(field, shown);
}

void PlannerGoalPanel::ShowDating(const PeriodDating& dating) {
    m_dating = dating;
    ShowPeriodDates();
    ShowTargets();
}

void PlannerGoalPanel::ShowPeriodDates() {
    for (QLineEdit* field : {m_lumpPeriod, m_byPeriod}) {
        const QString note = PeriodNote(field->text(), m_dating);
        (field == m_lumpPeriod ? m_lumpDate : m_byDate)->setText(note);
        field->setAccessibleDescription(note);
    }
}

std::optional<SolveFor> PlannerGoalPanel::Chosen() const {
    const int unknown = m_unknown->currentData().toInt();
    if (unknown == kNoGoal) {
        return std::nullopt;
    }
    return static_cast<SolveFor>(unknown);
}

void PlannerGoalPanel::ShowTargets() {
    const std::optional<SolveFor> unknown = Chosen();
    const auto uses = [&unknown](std::initializer_list<SolveFor> goals) {
        for (SolveFor goal : goals) {
            if (unknown == goal) {
                return true;
            }
        }
        return false;
    };
    SetRowShown(m_lumpPeriod, uses({SolveFor::LumpSum}));
    SetRowShown(m_byPeriod, uses({SolveFor::Overpayment, SolveFor::LumpSum}));
    SetRowShown(m_payment, uses({SolveFor::Term, SolveFor::Amount, SolveFor::Rate}));
    SetRowShown(m_interestToSave, uses({SolveFor::OverpaymentToSave}));
    m_apply->setVisible(unknown.has_value());
    m_answer->setVisible(unknown.has_value() && !m_answer->text().isEmpty());
}

PlannerGoalPanel::Reading PlannerGoalPanel::Read(const PeriodDating& dating) const {
    Reading reading;
    const std::optional<SolveFor> unknown = Chosen();
    if (!unknown) {
        return reading;
    }
    SolveGoal goal;
    goal.unknown = *unknown;
    PlannerFieldProblem& problem = reading.problem;
    // Every target the goal uses, in the order they show; one left empty
    // leaves the goal unasked.
    bool complete = true;
    const auto period = [&](const QLineEdit* field, std::int32_t& target) {
        const std::optional<std::int32_t> read = ReadOptionalPeriod(field, dating, problem);
        complete = complete && read.has_value();
        target = read.value_or(0);
    };
    const auto money = [&](const QLineEdit* field, double& target) {
        const std::optional<double> read = ReadOptionalNumber(field, problem);
        complete = complete && read.has_value();
        target = read.value_or(0.0);
    };
    switch (goal.unknown) {
    case SolveFor::LumpSum:
        period(m_lumpPeriod, goal.lumpPeriod);
        [[fallthrough]];
    case SolveFor::Overpayment:
        period(m_byPeriod, goal.byPeriod);
        break;
    case SolveFor::Term:
    case SolveFor::Amount:
    case SolveFor::Rate:
        money(m_payment, goal.payment);
        break;
    case SolveFor::OverpaymentToSave:
        money(m_interestToSave, goal.interestToSave);
        break;
    }
    if (complete && problem.field == nullptr) {
        reading.goal = goal;
    }
    return reading;
}

void PlannerGoalPanel::ShowAnswer(const QString& text, bool canApply) {
    m_answer->setText(text);
    m_answer->setVisible(Chosen().has_value() && !text.isEmpty());
    m_apply->setEnabled(canApply);
}

void PlannerGoalPanel::ShowSolving(int percent) {
    ShowAnswer(tr("Solving... %1 %").arg(percent), false);
}

void PlannerGoalPanel::DisableApply() {
    m_apply->setEnabled(false);
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_goal_panel.cpp"
