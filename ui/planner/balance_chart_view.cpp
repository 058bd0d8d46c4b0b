#include "ui/planner/balance_chart_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCategoryAxis>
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
#include "report/plan_comparison.h"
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

// Qt Charts gives the axes beside the plot at most this share of the chart's
// width, and those below it this share of its height, and cuts their labels
// and titles to "..." beyond it.
constexpr double kChartAxisShare = 0.4;

// The room Qt Charts leaves around an axis's labels and title, and around
// each entry of the legend: the width of a digit, a little more than it takes.
int ChartLabelGap(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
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
    // Its title, turned on its side, beside its widest label: the one of
    // the largest amount at either end.
    const QFontMetrics labels(m_balance->labelsFont());
    const int widest = std::max(labels.horizontalAdvance(BalanceLabel(m_balance->min())),
                                labels.horizontalAdvance(BalanceLabel(m_balance->max())));
    return QFontMetrics(m_balance->titleFont()).height() + widest +
           2 * ChartLabelGap(m_balance->labelsFont());
}

int BalanceChartView::PlotWidth() const {
    const QMargins margins = m_chart->margins();
    return std::max(
        width() - 2 * frameWidth() - margins.left() - margins.right() - BalanceAxisWidth(), 0);
}

void BalanceChartView::FitMinimumSize() {
    // Every label, title and legend entry whole at the smallest size: the
    // legend's entries side by side, the balance axis within its share of
    // the width, the axis across within its share of the height, and the
    // plot as tall as the balance axis's title is long and its labels are high.
    QLegend* legend = m_chart->legend();
    const int gap = ChartLabelGap(legend->font());
    // Its entries in a row, with a gap to spare (the legend cuts its entries
    // once they fill it). The legend asks for the room of its widest entry:
    // the rest of an entry beside its name (its marker and the gaps around
    // it) is as wide in each.
    const QSizeF widestEntry = legend->effectiveSizeHint(Qt::PreferredSize);
    const QFontMetrics names(legend->font());
    int widestName = 0;
    int allNames = 0;
    for (const QLineSeries* series : {m_comparison, m_plan}) {
        widestName = std::max(widestName, names.horizontalAdvance(series->name()));
        allNames += names.horizontalAdvance(series->name());
    }
    const int entryRest = static_cast<int>(std::ceil(widestEntry.width())) - widestName;
    const int legendWidth = allNames + 2 * entryRest + 2 * gap;
    const int legendHeight = static_cast<int>(std::ceil(widestEntry.height())) + 2 * gap;

    const int balanceWidth = BalanceAxisWidth();
    const int width =
        std::max(legendWidth, static_cast<int>(std::ceil(balanceWidth / kChartAxisShare)));

    const QFontMetrics acrossLabels(m_across->labelsFont());
    const QFontMetrics acrossTitle(m_across->titleFont());
    const int acrossHeight =
        acrossLabels.height() + acrossTitle.height() + 3 * ChartLabelGap(m_across->labelsFont());
    const int plotHeight =
        std::max({static_cast<int>(std::ceil(acrossHeight / kChartAxisShare)) - acrossHeight,
                  QFontMetrics(m_balance->titleFont()).horizontalAdvance(m_balance->titleText()) +
                      2 * ChartLabelGap(m_balance->titleFont()),
                  m_balance->tickCount() * QFontMetrics(m_balance->labelsFont()).height()});
    const QMargins margins = m_chart->margins();
    setMinimumSize(width + margins.left() + margins.right() + 2 * frameWidth(),
                   legendHeight + plotHeight + acrossHeight + margins.top() + margins.bottom() +
                       2 * frameWidth());
}

int BalanceChartView::YearLabelsThatFit(const QString& widest) const {
    // Side by side with a digit's room between them.
    const QFontMetrics metrics(m_across->labelsFont());
    const int room = metrics.horizontalAdvance(widest) + ChartLabelGap(m_across->labelsFont());
    return std::clamp(PlotWidth() / std::max(room, 1), 1, 10);
}

void BalanceChartView::ShowYears() {
    // The axis ends on the tick YearAxisFor puts after the longer plan; on
    // a chart too narrow for all its labels, the ticks are fewer and further
    // apart, where a year would otherwise be cut to "...".
    const YearAxis axis = YearAxisFor(m_yearsSpan);
    const YearAxis labelled =
        YearAxisFor(axis.end, YearLabelsThatFit(QString::number(axis.end, 'f', 0)));
    m_years->setRange(0.0, axis.end);
    m_years->setTickAnchor(0.0);
    m_years->setTickInterval(labelled.step);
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
                                              YearLabelsThatFit(QStringLiteral("2099")));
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
