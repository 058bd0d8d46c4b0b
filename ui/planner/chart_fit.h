#pragma once

#include <QSize>
#include <QString>

class QAbstractAxis;
class QChartView;
class QValueAxis;

// The sizes at which a chart with its legend on top, an axis beside the plot
// and one below it shows every legend entry, axis label and title whole:
// Qt Charts cuts them to "..." once the chart leaves them too little room.

// The room an axis beside the plot takes: its title turned on its side, its
// widest label (widestLabel pixels) and the gaps around them.
int SideAxisWidth(const QAbstractAxis* side, int widestLabel);

// The width of view's plot beside an axis sideWidth pixels wide.
int PlotWidth(const QChartView* view, int sideWidth);

// The smallest size of view: the legend's entries side by side, the axis
// beside the plot (sideWidth pixels, with sideTicks labels) within its share
// of the width, the axis across within its share of the height, and the plot
// as tall as the side axis's title is long and its labels are high.
QSize ChartMinimumSize(const QChartView* view, const QAbstractAxis* side, int sideWidth,
                       int sideTicks, const QAbstractAxis* across);

// How many labels as wide as widest fit side by side below a plot plotWidth
// pixels wide, with a digit's room between them: 1 to 10.
int LabelsThatFit(const QAbstractAxis* across, const QString& widest, int plotWidth);

// Years from 0 to the tick YearAxisFor puts after span, across a plot
// plotWidth pixels wide: on a plot too narrow for every label, the ticks are
// fewer and further apart, where a year would otherwise be cut to "...".
void ShowYearsAcross(QValueAxis* years, double span, int plotWidth);
