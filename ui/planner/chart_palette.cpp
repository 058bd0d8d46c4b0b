#include "ui/planner/chart_palette.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QValueAxis>

#include "ui/readable_colour.h"

void ApplyChartPalette(QChartView* view, std::initializer_list<QValueAxis*> axes) {
    const QPalette colours = view->palette();
    const QColor text = colours.color(QPalette::WindowText);
    QColor grid = text;
    grid.setAlphaF(0.2f);
    QColor faint = text;
    faint.setAlphaF(0.55f);

    QChart* chart = view->chart();
    view->setBackgroundBrush(colours.window());
    chart->setBackgroundBrush(colours.window());
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setLabelColor(ReadableOn(text, colours.color(QPalette::Window)));
    for (QValueAxis* axis : axes) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(faint);
        axis->setGridLineColor(grid);
    }
}
