#pragma once

#include <optional>

#include <QWidget>

#include "plan/deal.h"
#include "ui/deals/deal_field_reading.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The deal the borrower is on now, for "switch now or wait": a check box
// "I have a current deal" that enables its rate, the months left of its fixed
// rate, its reversion rate, the charge for leaving now, and what staying
// means once the fix ends (its reversion rate, or the best new deal).
class CurrentDealPanel : public QWidget {
    Q_OBJECT

public:
    explicit CurrentDealPanel(QWidget* parent = nullptr);

    // Reads the current deal into inputs: none when the box is clear, and
    // then the other fields are not read.
    ReadProblem Read(DealComparisonInputs& inputs) const;
    // Shows the current deal of inputs; the fields keep what they hold when
    // there is none.
    void Show(const DealComparisonInputs& inputs);
    // The first of the deal's fields that cannot be read, ticked or not.
    QWidget* FirstUnreadableField() const;

    QCheckBox* HasCurrentDeal() const { return m_has; }

signals:
    void Edited();

private:
    void EnableFields();
    ReadProblem ReadFields(CurrentDeal& current) const;

    QCheckBox* m_has;
    QLineEdit* m_rate;
    QLineEdit* m_monthsLeft;
    QLineEdit* m_reversionRate;
    QLineEdit* m_exitCharge;
    QRadioButton* m_afterReversion;
    QRadioButton* m_afterBestNewDeal;
    QWidget* m_fields;
};
