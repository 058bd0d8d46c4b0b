#pragma once

#include <QWidget>

#include "planner/planner_model.h"
#include "ui/planner/planner_field_reading.h"

class QComboBox;
class QLineEdit;

// When the loan starts and how its interest is charged, below its terms: the
// day the money is lent (empty: the plan has no dates) and whether interest
// is the annual rate over the periods of a year or counted by the day,
// actual/365. Daily interest without a start date is the plan's own refusal.
class PlannerDatesPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlannerDatesPanel(QWidget* parent = nullptr);

    // Reads the start date and the basis into extras; the field that could
    // not be read, or none.
    PlannerFieldProblem Read(PlannerExtras& extras) const;

    QLineEdit* StartDate() const { return m_start; }
    QComboBox* Interest() const { return m_interest; }

signals:
    void Edited();

private:
    QLineEdit* m_start;
    QComboBox* m_interest;
};
