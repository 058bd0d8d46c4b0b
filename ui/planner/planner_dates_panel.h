#pragma once

#include <QWidget>

#include "planner/planner_model.h"
#include "ui/planner/planner_field_reading.h"

class QComboBox;
class QLineEdit;

// When the loan starts and how its interest is charged, below its terms: the
// day the money is lent (empty: the plan has no dates); whether interest is
// the annual rate over the periods of a year, counted by the day (actual/365,
// or a leap year's days over 366), or on an annual rest; and, with whole
// pennies, how each charge is rounded to the penny. Interest by the day
// without a start date is the plan's own refusal.
class PlannerDatesPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlannerDatesPanel(QWidget* parent = nullptr);

    // Reads the start date and the basis into extras; the field that could
    // not be read, or none.
    PlannerFieldProblem Read(PlannerExtras& extras) const;

    QLineEdit* StartDate() const { return m_start; }
    QComboBox* Interest() const { return m_interest; }
    QComboBox* RoundingChoice() const { return m_rounding; }

public slots:
    // The rounding applies to whole pennies only: it is offered with them.
    void EnableRounding(bool wholePennies);

signals:
    void Edited();

private:
    QLineEdit* m_start;
    QComboBox* m_interest;
    QComboBox* m_rounding;
};
