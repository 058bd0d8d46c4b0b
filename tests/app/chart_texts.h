#pragma once

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

// The texts a chart draws: its legend, axis labels and titles, as shown.
inline QStringList ChartTextsShown(const QChartView* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items()) {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            texts.append(text->toPlainText());
        }
    }
    return texts;
}
