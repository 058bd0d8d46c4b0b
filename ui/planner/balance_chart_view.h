#pragma once

#include <optional>
#include <utility>

#include <QChartView>

#include "plan/loan_plan.h"

struct RepaymentPlan;

class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

// The balance of the plan and of the same loan without overpaying over time:
// two lines, years across (calendar years, for a plan with a start date), the
// balance in the loan's currency up, with thousands separators (in scientific
// notation past kCompactAmountsFrom). Colours come from the window's palette,
// dark ones too.
class BalanceChartView : public QChartView {
    Q_OBJECT

public:
    // Each line has at most this many points; longer plans are thinned.
    static constexpr std::size_t kMaxPointsPerLine = 4000;

    explicit BalanceChartView(QWidget* parent = nullptr);

    void SetPlans(const LoanPlan& plan, const LoanPlan& withoutOverpaying);
    void Clear();
    // Tells assistive technology what the chart shows of planned: the two
    // balances and when each reaches zero, as the comparison beside it says.
    void Describe(const RepaymentPlan& planned);

    QLineSeries* PlanSeries() const { return m_plan; }
    QLineSeries* ComparisonSeries() const { return m_comparison; }
    // The axis across: years since the start for a plan without dates, or
    // calendar years labelled on 1 January for one with dates.
    QValueAxis* YearsAxis() const { return m_years; }
    QCategoryAxis* CalendarYearsAxis() const { return m_calendarYears; }
    // The one of them the chart shows.
    QValueAxis* AxisAcross() const { return m_across; }
    QValueAxis* BalanceAxis() const { return m_balance; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyPalette();
    // Shows axis across the chart, in place of the other.
    void PutAcross(QValueAxis* axis);
    // Labels the calendar years of m_calendarSpan, as many as the width holds.
    void ShowCalendarYears();
    // Labels the years since the start up to m_yearsSpan, as many as the width holds.
    void ShowYears();
    // A label of the balance axis, as the axis writes it.
    QString BalanceLabel(double value) const;
    // The room the balance axis takes beside the plot.
    int BalanceAxisWidth() const;
    // The smallest size that shows every label, title and legend entry whole,
    // from the fonts the chart writes them in.
    void FitMinimumSize();

    QChart* m_chart;
    QLineSeries* m_plan;
    QLineSeries* m_comparison;
    QValueAxis* m_years;
    QCategoryAxis* m_calendarYears;
    QValueAxis* m_across; // m_years or m_calendarYears
    QValueAxis* m_balance;
    std::optional<std::pair<double, double>> m_calendarSpan; // first and last point, dated plans
    double m_yearsSpan = 1.0;                                // the last point, plans without dates
    QString m_balanceSign;          // before each amount of the balance axis
    bool m_compactBalances = false; // amounts in scientific notation
};
