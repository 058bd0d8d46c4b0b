#include "ui/planner/planner_dates_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/planner/planner_labels.h"

PlannerDatesPanel::PlannerDatesPanel(QWidget* parent)
    : QWidget(parent), m_start(new QLineEdit(this)), m_interest(new QComboBox(this)) {
    m_start->setObjectName(QStringLiteral("startDate"));
    m_start->setPlaceholderText(tr("none, or YYYY-MM-DD"));
    m_start->setToolTip(tr("The day the money is lent: each payment then has its date, and "
                           "periods may be typed as dates"));
    m_interest->setObjectName(QStringLiteral("interestBasis"));
    m_interest->addItem(tr("Per payment period"), static_cast<int>(InterestBasis::PerPeriod));
    m_interest->addItem(tr("Daily, actual/365"), static_cast<int>(InterestBasis::Daily));
    m_interest->setToolTip(
        tr("Per payment period: the annual rate over the payments of a year.\n"
           "Daily: the rate over 365 for each day since the last payment (needs a start date)."));

    auto* form = new LevelFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(form, tr("Start date:"), m_start);
    AddLabelledRow(form, tr("Interest:"), m_interest);

    connect(m_start, &QLineEdit::textChanged, this, &PlannerDatesPanel::Edited);
    connect(m_interest, &QComboBox::currentIndexChanged, this, &PlannerDatesPanel::Edited);
}

PlannerFieldProblem PlannerDatesPanel::Read(PlannerExtras& extras) const {
    PlannerFieldProblem problem;
    extras.startDate = ReadOptionalDate(m_start, problem);
    extras.interestBasis = static_cast<InterestBasis>(m_interest->currentData().toInt());
    return problem;
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_dates_panel.cpp"
