#pragma once

#include <vector>

#include <QChartView>

#include "ui/deals/deal_window_result.h"

class QChart;
class QLineSeries;
class QValueAxis;

// The cumulative true cost of every outcome over time, one line each, so
// that where one deal overtakes another the lines cross. Years across with a
// tick at whole steps, the cost in the loan's currency up with thousands
// separators. The cheapest outcome's line is drawn thicker. Background and
// text follow the window's palette, dark ones too.
class DealCostChartView : public QChartView {
    Q_OBJECT

public:
    explicit DealCostChartView(QWidget* parent = nullptr);

    void SetResult(const DealWindowResult& result);

    // The lines, in the order of the outcomes.
    const std::vector<QLineSeries*>& Lines() const { return m_lines; }
    QValueAxis* YearsAxis() const { return m_years; }
    QValueAxis* CostAxis() const { return m_cost; }

    // Modest: the tables above the chart show all their rows first, and the
    // chart takes what is left.
    QSize sizeHint() const override { return {480, 260}; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyPalette();
    // A label of the cost axis, as the axis writes it.
    QString CostLabel(double value) const;
    // The room the cost axis takes beside the plot.
    int CostAxisWidth() const;
    // The smallest size that shows every label, title and legend entry whole,
    // from the fonts the chart writes them in.
    void FitMinimumSize();
    // The years across, as many labelled as the plot's width holds.
    void ShowYears();

    QChart* m_chart;
    QValueAxis* m_years;
    QValueAxis* m_cost;
    std::vector<QLineSeries*> m_lines;
    std::size_t m_cheapest = 0;
    double m_yearsSpan = 1.0; // the whole term, or the longest line
    QString m_costSign;       // before each amount of the cost axis
};
