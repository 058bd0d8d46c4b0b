#include "ui/deals/deal_cost_chart_view.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include "planner/planner_figures.h"
#include "planner/planner_text.h"
#include "platform/core_text.h"
#include "ui/planner/chart_palette.h"

namespace {} // namespace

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
    setMinimumHeight(180);
    ApplyPalette();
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

    // The whole term, even where overpayments end every line sooner.
    const YearAxis axis = YearAxisFor(std::max(maxYears, result.comparison.termMonths / 12.0));
    m_years->setRange(0.0, axis.end);
    m_years->setTickAnchor(0.0);
    m_years->setTickInterval(axis.step);
    m_cost->setRange(minCost, maxCost > minCost ? maxCost : minCost + 1.0);
    m_cost->applyNiceNumbers();
    const std::string sign = CurrencySign(result.comparison.inputs.currency);
    m_cost->setLabelFormat(CoreText(sign) + QStringLiteral("%.0f"));
    ApplyPalette();
}

void DealCostChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyPalette();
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
