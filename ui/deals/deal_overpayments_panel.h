#pragma once

#include <QWidget>

#include "plan/plan_extras.h"
#include "ui/deals/deal_field_reading.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The overpayments made on every deal compared: a regular overpayment from
// one month to another, lump sums in given months, whether they shorten the
// term or lower the payment, and whole pennies. Months count from 1, the
// first payment. An empty amount is none.
class DealOverpaymentsPanel : public QWidget {
    Q_OBJECT

public:
    explicit DealOverpaymentsPanel(QWidget* parent = nullptr);

    // Reads every input into extras (its overpayment fields, lump sums, mode
    // and whole pennies).
    ReadProblem Read(PlanExtras& extras) const;
    // Shows the overpayments of extras.
    void Show(const PlanExtras& extras);

    // Adds a lump sum a year after the last one (or at month 12) and makes its
    // amount current.
    void AddLumpSum();
    // Removes the selected lump sums, or the current one.
    void RemoveLumpSums();

    QTableWidget* LumpSums() const { return m_lumpSums; }

signals:
    void Edited();

private:
    QWidget* BuildLumpSums();

    QLineEdit* m_overpayment;
    QSpinBox* m_from;
    QSpinBox* m_to; // 0: to the end of the term
    QTableWidget* m_lumpSums = nullptr;
    QRadioButton* m_shorten;
    QRadioButton* m_lower;
    QCheckBox* m_pennies;
};
