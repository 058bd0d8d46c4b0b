#include "ui/planner/chart_fit.h"

#include <algorithm>
#include <cmath>

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLegend>
#include <QValueAxis>

#include "planner/planner_figures.h"

namespace {

// Qt Charts gives the axes beside the plot at most this share of the chart's
// width, and those below it this share of its height, and cuts their labels
// and titles to "..." beyond it.
constexpr double kChartAxisShare = 0.4;

// The room Qt Charts leaves around an axis's labels and title, and around
// each entry of the legend: the width of a digit, a little more than it takes.
int ChartLabelGap(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace

int SideAxisWidth(const QAbstractAxis* side, int widestLabel) {
    return QFontMetrics(side->titleFont()).height() + widestLabel +
           2 * ChartLabelGap(side->labelsFont());
}

int PlotWidth(const QChartView* view, int sideWidth) {
    const QMargins margins = view->chart()->margins();
    return std::max(
        view->width() - 2 * view->frameWidth() - margins.left() - margins.right() - sideWidth, 0);
}

QSize ChartMinimumSize(const QChartView* view, const QAbstractAxis* side, int sideWidth,
                       int sideTicks, const QAbstractAxis* across) {
    const QChart* chart = view->chart();
    QLegend* legend = chart->legend();
    const int gap = ChartLabelGap(legend->font());
    // Its entries in a row, with a gap to spare (the legend cuts its entries
    // once they fill it). The legend asks for the room of its widest entry:
    // the rest of an entry beside its name (its marker and the gaps around
    // it) is as wide in each.
    const QFontMetrics names(legend->font());
    int widestName = 0;
    int allNames = 0;
    const QList<QAbstractSeries*> series = chart->series();
    for (const QAbstractSeries* line : series) {
        widestName = std::max(widestName, names.horizontalAdvance(line->name()));
        allNames += names.horizontalAdvance(line->name());
    }
    int legendWidth = 0;
    int legendHeight = 0;
    if (!series.isEmpty()) {
        const QSizeF widestEntry = legend->effectiveSizeHint(Qt::PreferredSize);
        const int entryRest = Ceil(widestEntry.width()) - widestName;
        legendWidth = allNames + static_cast<int>(series.size()) * entryRest + 2 * gap;
        legendHeight = Ceil(widestEntry.height()) + 2 * gap;
    }
    const int width = std::max(legendWidth, Ceil(sideWidth / kChartAxisShare));

    const int acrossHeight = QFontMetrics(across->labelsFont()).height() +
                             QFontMetrics(across->titleFont()).height() +
                             3 * ChartLabelGap(across->labelsFont());
    const int plotHeight =
        std::max({Ceil(acrossHeight / kChartAxisShare) - acrossHeight,
                  QFontMetrics(side->titleFont()).horizontalAdvance(side->titleText()) +
                      2 * ChartLabelGap(side->titleFont()),
                  sideTicks * QFontMetrics(side->labelsFont()).height()});
    const QMargins margins = chart->margins();
    return {width + margins.left() + margins.right() + 2 * view->frameWidth(),
            legendHeight + plotHeight + acrossHeight + margins.top() + margins.bottom() +
                2 * view->frameWidth()};
}

int LabelsThatFit(const QAbstractAxis* across, const QString& widest, int plotWidth) {
    const QFontMetrics metrics(across->labelsFont());
    const int room = metrics.horizontalAdvance(widest) + ChartLabelGap(across->labelsFont());
    return std::clamp(plotWidth / std::max(room, 1), 1, 10);
}

void ShowYearsAcross(QValueAxis* years, double span, int plotWidth) {
    const YearAxis axis = YearAxisFor(span);
    const YearAxis labelled =
        YearAxisFor(axis.end, LabelsThatFit(years, QString::number(axis.end, 'f', 0), plotWidth));
    // The axis lays its ticks out as soon as its range or its step changes,
    // one item per tick: the step that grows goes first and the range that
    // grows last, so that no layout between them has ticks at the old step
    // across the new range (a step of 1 over 77,000 years).
    years->setTickAnchor(0.0);
    if (labelled.step >= years->tickInterval()) {
        years->setTickInterval(labelled.step);
        years->setRange(0.0, axis.end);
    } else {
        years->setRange(0.0, axis.end);
        years->setTickInterval(labelled.step);
    }
}
