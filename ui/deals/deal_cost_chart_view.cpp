#include "ui/deals/deal_cost_chart_view.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QEvent>
#include <QFontMetrics>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include "planner/planner_figures.h"
#include "planner/planner_text.h"
#include "platform/core_text.h"
#include "ui/planner/chart_fit.h"
#include "ui/planner/chart_palette.h"

DealCostChartView::DealCostChartView(QWidget* parent)
    // The chart is handed over at construction: a chart replaced later
    // would be released by the view, not deleted.
    : QChartView(new QChart, parent), m_chart(chart()), m_years(new QValueAxis),
      m_cost(new QValueAxis) {
    // Axis labels are numbers in the British way: 250,000 (the chart's locale).
    m_chart->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_chart->setLocalizeNumbers(true);
    m_years->setTitleText(tr("Years"));
    m_years->setLabelFormat(QStringLiteral("%.0f"));
    // Ticks at whole steps from 0, as YearAxisFor sets them: never the
    // axis's own choice, which changes with the range it had before.
    m_years->setTickType(QValueAxis::TicksDynamic);
    m_cost->setTitleText(tr("True cost so far"));
    m_chart->addAxis(m_years, Qt::AlignBottom);
    m_chart->addAxis(m_cost, Qt::AlignLeft);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));

    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("True cost over time"));
    ApplyPalette();
    FitMinimumSize();
}

void DealCostChartView::SetResult(const DealWindowResult& result) {
    const std::vector<DealOutcome>& outcomes = result.comparison.outcomes;
    // Lines are kept and refilled; only a change in the number of outcomes
    // adds or removes one.
    while (m_lines.size() > outcomes.size()) {
        QLineSeries* line = m_lines.back();
        m_lines.pop_back();
        m_chart->removeSeries(line);
        delete line;
    }
    while (m_lines.size() < outcomes.size()) {
        auto* line = new QLineSeries;
        m_chart->addSeries(line);
        line->attachAxis(m_years);
        line->attachAxis(m_cost);
        m_lines.push_back(line);
    }

    double maxYears = 0.0;
    double minCost = 0.0;
    double maxCost = 0.0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(result.costLines[i].size()));
        for (const CostPoint& point : result.costLines[i]) {
            points.append(QPointF(point.years, point.cost));
            if (std::isfinite(point.years)) {
                maxYears = std::max(maxYears, point.years);
            }
            if (std::isfinite(point.cost)) {
                minCost = std::min(minCost, point.cost);
                maxCost = std::max(maxCost, point.cost);
            }
        }
        m_lines[i]->setName(CoreText(outcomes[i].name));
        m_lines[i]->replace(points);
    }
    m_cheapest = result.comparison.cheapest;

    m_cost->setRange(minCost, maxCost > minCost ? maxCost : minCost + 1.0);
    m_cost->applyNiceNumbers();
    m_costSign = CoreText(CurrencySign(result.comparison.inputs.currency));
    m_cost->setLabelFormat(m_costSign + QStringLiteral("%.0f"));
    ApplyPalette();
    // The whole term, even where overpayments end every line sooner; as many
    // years labelled as the plot's width beside this cost axis holds.
    m_yearsSpan = std::max(maxYears, result.comparison.termMonths / 12.0);
    FitMinimumSize();
    ShowYears();
}

QString DealCostChartView::CostLabel(double value) const {
    // As the axis writes it: in the chart's locale, after the currency sign.
    return m_costSign + m_chart->locale().toString(value, 'f', 0);
}

int DealCostChartView::CostAxisWidth() const {
    // Its widest label: the one of the largest amount at either end.
    const QFontMetrics labels(m_cost->labelsFont());
    return SideAxisWidth(m_cost, std::max(labels.horizontalAdvance(CostLabel(m_cost->min())),
                                          labels.horizontalAdvance(CostLabel(m_cost->max()))));
}

void DealCostChartView::FitMinimumSize() {
    setMinimumSize(ChartMinimumSize(this, m_cost, CostAxisWidth(), m_cost->tickCount(), m_years));
}

void DealCostChartView::ShowYears() {
    ShowYearsAcross(m_years, m_yearsSpan, PlotWidth(this, CostAxisWidth()));
}

void DealCostChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    ShowYears();
}

void DealCostChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyPalette();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitMinimumSize();
    }
}

void DealCostChartView::ApplyPalette() {
    ApplyChartPalette(this, {m_years, m_cost});
    // Each line keeps the colour the chart's theme gave it; the cheapest is wider.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        QPen pen = m_lines[i]->pen();
        pen.setWidthF(i == m_cheapest ? 3.5 : 2.0);
        m_lines[i]->setPen(pen);
    }
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_cost_chart_view.cpp"
