#include "ui/planner/balance_chart_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QFontMetrics>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include "planner/planner_figures.h"
#include "planner/planner_text.h"
#include "report/plan_comparison.h"
#include "ui/planner/chart_fit.h"
#include "ui/planner/chart_palette.h"
#include "ui/readable_colour.h"

namespace {

QList<QPointF> Points(const LoanPlan& plan) {
    const std::vector<BalancePoint> points =
        BalancePoints(plan, BalanceChartView::kMaxPointsPerLine);
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const BalancePoint& point : points) {
        list.append(QPointF(point.years, point.balance));
    }
    return list;
}

// The extent of both lines, for the axes.
struct Extent {
    double minYears = std::numeric_limits<double>::infinity();
    double maxYears = 0.0;
    double minBalance = 0.0;
    double maxBalance = 0.0;
};

void Extend(Extent& extent, const QList<QPointF>& points) {
    for (const QPointF& point : points) {
        if (std::isfinite(point.x())) {
            extent.minYears = std::min(extent.minYears, point.x());
            extent.maxYears = std::max(extent.maxYears, point.x());
        }
        if (std::isfinite(point.y())) {
            extent.minBalance = std::min(extent.minBalance, point.y());
            extent.maxBalance = std::max(extent.maxBalance, point.y());
        }
    }
}

} // namespace

BalanceChartView::BalanceChartView(QWidget* parent)
    // The chart is handed over at construction: a chart replaced later
    // would be released by the view, not deleted.
    : QChartView(new QChart, parent), m_chart(chart()), m_plan(new QLineSeries),
      m_comparison(new QLineSeries), m_years(new QValueAxis),
      m_calendarYears(new QCategoryAxis(this)), m_across(m_years), m_balance(new QValueAxis) {
    m_plan->setName(
        QString::fromUtf8(kThisPlanColumn.data(), static_cast<qsizetype>(kThisPlanColumn.size())));
    m_comparison->setName(QString::fromUtf8(
        kWithoutOverpayingColumn.data(), static_cast<qsizetype>(kWithoutOverpayingColumn.size())));
    m_chart->addSeries(m_comparison);
    m_chart->addSeries(m_plan);

    // Axis labels are numbers in the British way: 250,000 (the chart's locale).
    m_chart->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_chart->setLocalizeNumbers(true);
    m_years->setTitleText(tr("Years"));
    m_years->setLabelFormat(QStringLiteral("%.0f"));
    // Ticks at whole steps from 0, as YearAxisFor sets them: never the
    // axis's own choice, which changes with the range it had before.
    m_years->setTickType(QValueAxis::TicksDynamic);
    // Calendar years are labels of their own, on 1 January: a number axis
    // would write 2025 as "2,025" in the chart's locale.
    m_calendarYears->setTitleText(tr("Year"));
    m_calendarYears->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_balance->setTitleText(tr("Balance"));
    m_chart->addAxis(m_years, Qt::AlignBottom);
    m_chart->addAxis(m_balance, Qt::AlignLeft);
    for (QLineSeries* series : {m_comparison, m_plan}) {
        series->attachAxis(m_years);
        series->attachAxis(m_balance);
    }
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));

    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Balance over time"));
    ApplyPalette();
    FitMinimumSize();
}

void BalanceChartView::SetPlans(const LoanPlan& plan, const LoanPlan& withoutOverpaying) {
    const QList<QPointF> planPoints = Points(plan);
    const QList<QPointF> comparisonPoints = Points(withoutOverpaying);
    Extent extent;
    Extend(extent, planPoints);
    Extend(extent, comparisonPoints);
    m_plan->replace(planPoints);
    m_comparison->replace(comparisonPoints);

    if (plan.startDate) {
        m_calendarSpan = {extent.minYears, extent.maxYears};
        PutAcross(m_calendarYears);
    } else {
        m_calendarSpan.reset();
        m_yearsSpan = extent.maxYears;
        PutAcross(m_years);
    }

    const double top =
        extent.maxBalance > extent.minBalance ? extent.maxBalance : extent.minBalance + 1.0;
    m_balance->setTickType(QValueAxis::TicksFixed);
    m_balance->setRange(extent.minBalance, top);
    m_balance->applyNiceNumbers();
    if (!std::isfinite(m_balance->min()) || !std::isfinite(m_balance->max())) {
        m_balance->setRange(extent.minBalance, top); // rounded beyond a double
    }
    // The ticks nice numbers chose, counted up from the lowest: the chart
    // works fixed ticks out as i x (max - min), which passes the largest
    // double for balances near it and labels them "inf".
    const int steps = std::max(m_balance->tickCount() - 1, 1);
    const double interval = m_balance->max() / steps - m_balance->min() / steps;
    if (interval > 0.0 && std::isfinite(interval)) {
        m_balance->setTickAnchor(m_balance->min());
        m_balance->setTickInterval(interval);
        m_balance->setTickType(QValueAxis::TicksDynamic);
    }
    // Whole amounts, or for amounts past a thousand million million, "1.0e+308":
    // the axis is never hundreds of digits wide.
    const double largest = std::max(std::fabs(m_balance->min()), std::fabs(m_balance->max()));
    const std::string sign = CurrencySign(plan.terms.currency);
    m_balanceSign = QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size()));
    m_compactBalances = largest >= kCompactAmountsFrom;
    m_balance->setLabelFormat(
        m_balanceSign + (m_compactBalances ? QStringLiteral("%.1e") : QStringLiteral("%.0f")));
    // The years across, as many as the plot's width beside this balance axis holds.
    FitMinimumSize();
    if (m_calendarSpan) {
        ShowCalendarYears();
    } else {
        ShowYears();
    }
}

QString BalanceChartView::BalanceLabel(double value) const {
    // As the axis writes it: in the chart's locale, after the currency sign.
    return m_balanceSign + m_chart->locale().toString(value, m_compactBalances ? 'e' : 'f',
                                                      m_compactBalances ? 1 : 0);
}

int BalanceChartView::BalanceAxisWidth() const {
    // Its widest label: the one of the largest amount at either end.
    const QFontMetrics labels(m_balance->labelsFont());
    return SideAxisWidth(m_balance,
                         std::max(labels.horizontalAdvance(BalanceLabel(m_balance->min())),
                                  labels.horizontalAdvance(BalanceLabel(m_balance->max()))));
}

void BalanceChartView::FitMinimumSize() {
    setMinimumSize(
        ChartMinimumSize(this, m_balance, BalanceAxisWidth(), m_balance->tickCount(), m_across));
}

void BalanceChartView::ShowYears() {
    ShowYearsAcross(m_years, m_yearsSpan, PlotWidth(this, BalanceAxisWidth()));
}

void BalanceChartView::Describe(const RepaymentPlan& planned) {
    // When each reaches zero: the time to repay, and with a start date the
    // month of the last payment.
    QString plan;
    QString without;
    for (const ComparisonLine& line : PlanComparisonLines(planned)) {
        const auto join = [](QString& to, const std::string& text) {
            const QString piece =
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            to = to.isEmpty() ? piece : tr("%1, in %2").arg(to, piece);
        };
        if (line.label == kTimeToRepayLine || line.label == kRepaidByLine) {
            join(plan, line.plan);
            join(without, line.withoutOverpaying);
        }
    }
    setAccessibleDescription(tr("The balance of this plan and of the same loan without "
                                "overpaying, over time. This plan's reaches zero after %1; "
                                "without overpaying, after %2.")
                                 .arg(plan, without));
}

void BalanceChartView::ShowCalendarYears() {
    // As many labelled years as fit side by side with room between them:
    // fewer on a narrow chart, where a year would otherwise be cut to "2...".
    const YearAxis axis = CalendarYearAxisFor(m_calendarSpan->first, m_calendarSpan->second,
                                              LabelsThatFit(m_calendarYears, QStringLiteral("2099"),
                                                            PlotWidth(this, BalanceAxisWidth())));
    for (const QString& label : m_calendarYears->categoriesLabels()) {
        m_calendarYears->remove(label);
    }
    m_calendarYears->setStartValue(axis.start);
    for (double year = axis.start; year <= axis.end; year += axis.step) {
        m_calendarYears->append(QString::number(year, 'f', 0), year);
    }
    m_calendarYears->setRange(axis.start, axis.end);
}

void BalanceChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (m_calendarSpan) {
        ShowCalendarYears();
    } else {
        ShowYears();
    }
}

void BalanceChartView::PutAcross(QValueAxis* axis) {
    if (axis == m_across) {
        return;
    }
    for (QLineSeries* series : {m_comparison, m_plan}) {
        series->detachAxis(m_across);
    }
    m_chart->removeAxis(m_across);
    m_across->setParent(this); // the chart gives it back
    m_chart->addAxis(axis, Qt::AlignBottom);
    for (QLineSeries* series : {m_comparison, m_plan}) {
        series->attachAxis(axis);
    }
    m_across = axis;
}

void BalanceChartView::Clear() {
    m_plan->clear();
    m_comparison->clear();
}

void BalanceChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyPalette();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitMinimumSize();
    }
}

void BalanceChartView::ApplyPalette() {
    ApplyChartPalette(this, {m_years, m_calendarYears, m_balance});
    const QPalette colours = palette();
    QColor faint = colours.color(QPalette::WindowText);
    faint.setAlphaF(0.55f);
    // The plan's line reads against the chart as its text does.
    QPen planPen(ReadableOn(colours.color(QPalette::Highlight), colours.color(QPalette::Window)),
                 2.5);
    m_plan->setPen(planPen);
    QPen agreedPen(faint, 2.0, Qt::DashLine);
    m_comparison->setPen(agreedPen);
}

// The class's meta-object code, compiled with this file.
#include "moc_balance_chart_view.cpp"
