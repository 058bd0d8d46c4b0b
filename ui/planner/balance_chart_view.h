#pragma once

#include <QChartView>

#include "plan/loan_plan.h"

class QChart;
class QLineSeries;
class QValueAxis;

// The balance of the plan and of the same loan without overpaying over time:
// two lines,
// years across, the balance in the loan's currency up, with thousands
// separators. Colours come from the window's palette, dark ones too.
class BalanceChartView : public QChartView {
    Q_OBJECT

public:
    // Each line has at most this many points; longer plans are thinned.
    static constexpr std::size_t kMaxPointsPerLine = 4000;

    explicit BalanceChartView(QWidget* parent = nullptr);

    void SetPlans(const LoanPlan& plan, const LoanPlan& withoutOverpaying);
    void Clear();

    QLineSeries* PlanSeries() const { return m_plan; }
    QLineSeries* ComparisonSeries() const { return m_comparison; }
    QValueAxis* YearsAxis() const { return m_years; }
    QValueAxis* BalanceAxis() const { return m_balance; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyPalette();

    QChart* m_chart;
    QLineSeries* m_plan;
    QLineSeries* m_comparison;
    QValueAxis* m_years;
    QValueAxis* m_balance;
};
