#include "ui/planner/planner_dates_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/planner/planner_labels.h"

PlannerDatesPanel::PlannerDatesPanel(QWidget* parent)
    : QWidget(parent), m_start(new QLineEdit(this)), m_interest(new QComboBox(this)),
      m_rounding(new QComboBox(this)) {
    m_start->setObjectName(QStringLiteral("startDate"));
    m_start->setPlaceholderText(tr("none, or YYYY-MM-DD"));
    m_start->setToolTip(tr("The day the money is lent: each payment then has its date, and "
                           "periods may be typed as dates"));
    m_interest->setObjectName(QStringLiteral("interestBasis"));
    m_interest->addItem(tr("Per payment period"), static_cast<int>(InterestBasis::PerPeriod));
    m_interest->addItem(tr("Daily, actual/365"), static_cast<int>(InterestBasis::Daily));
    m_interest->addItem(tr("Daily, 366 in leap years"),
                        static_cast<int>(InterestBasis::DailyActual));
    m_interest->addItem(tr("Annual rest"), static_cast<int>(InterestBasis::AnnualRest));
    m_interest->setToolTip(
        tr("Per payment period: the annual rate over the payments of a year.\n"
           "Daily: the rate over 365 for each day since the last payment (needs a start date).\n"
           "Daily, 366 in leap years: the same, each day of a leap year over 366.\n"
           "Annual rest: each year's interest on the balance at its start, in equal parts;\n"
           "what is repaid during a year lowers the interest from the next year."));
    m_rounding->setObjectName(QStringLiteral("interestRounding"));
    m_rounding->addItem(tr("To the nearest penny"), static_cast<int>(Rounding::Nearest));
    m_rounding->addItem(tr("Down to the penny"), static_cast<int>(Rounding::Down));
    m_rounding->addItem(tr("Up to the penny"), static_cast<int>(Rounding::Up));
    m_rounding->setToolTip(tr("With whole pennies, how each interest charge is rounded to the "
                              "penny: to the nearest (a half penny up), down or up"));
    m_rounding->setEnabled(false);

    auto* form = new LevelFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(form, tr("Start date:"), m_start);
    AddLabelledRow(form, tr("Interest:"), m_interest);
    AddLabelledRow(form, tr("Rounding:"), m_rounding);

    connect(m_start, &QLineEdit::textChanged, this, &PlannerDatesPanel::Edited);
    connect(m_interest, &QComboBox::currentIndexChanged, this, &PlannerDatesPanel::Edited);
    connect(m_rounding, &QComboBox::currentIndexChanged, this, &PlannerDatesPanel::Edited);
}

void PlannerDatesPanel::EnableRounding(bool wholePennies) {
    m_rounding->setEnabled(wholePennies);
}

PlannerFieldProblem PlannerDatesPanel::Read(PlannerExtras& extras) const {
    PlannerFieldProblem problem;
    extras.startDate = ReadOptionalDate(m_start, problem);
    extras.interestBasis = static_cast<InterestBasis>(m_interest->currentData().toInt());
    extras.rounding = static_cast<Rounding>(m_rounding->currentData().toInt());
    return problem;
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_dates_panel.cpp"
