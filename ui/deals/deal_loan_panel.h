#pragma once

#include <QWidget>

#include "plan/deal.h"
#include "ui/deals/deal_field_reading.h"

class QComboBox;
class QLineEdit;

// The loan the deals are compared on: the amount to borrow (or the balance to
// remortgage), the term in years, the months the deals are compared over
// (empty: the longest initial period among them) and the currency; and the
// deal to remortgage to after a shorter fix (its rate, empty for the deals'
// reversion rates, and its fee, empty for none).
class DealLoanPanel : public QWidget {
    Q_OBJECT

public:
    explicit DealLoanPanel(QWidget* parent = nullptr);

    // Reads the fields into inputs (amount, years, horizon, currency, next deal).
    ReadProblem Read(DealComparisonInputs& inputs) const;
    // Shows the loan of inputs; their horizon and next deal too when withHorizon.
    void Show(const DealComparisonInputs& inputs, bool withHorizon = true);

    QLineEdit* Amount() const { return m_amount; }

signals:
    void Edited();

private:
    QLineEdit* m_amount;
    QLineEdit* m_years;
    QLineEdit* m_horizon;
    QComboBox* m_currency;
    QLineEdit* m_nextRate;
    QLineEdit* m_nextFee;
};
