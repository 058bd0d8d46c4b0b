#pragma once

#include <vector>

#include <QPen>
#include <QRectF>

class QPainter;
class QTextDocument;
class QTextTable;

// The lines of the report's ruled tables, drawn by the pages themselves.
//
// A table whose cells share their borders (border-collapse) is slow to lay
// out and to paint: every edge asks both of its cells which border wins.
// Such a table, when no cell spans two rows or columns, is laid out without
// borders and ruled afterwards with one line per row and column edge in the
// cells' border pen, which looks the same on paper and costs a few lines a
// page. Other tables keep the borders the document gives them.
class TableRules {
public:
    // Takes the borders off the document's ruled tables; call after setHtml
    // and before the layout.
    void TakeOver(QTextDocument& document);

    // Finds where the edges of the tables taken over lie once laid out.
    void Measure(const QTextDocument& document);

    // Draws the lines between heights top and bottom of the document, in
    // document coordinates; lines on the edges of that band are drawn
    // inside it, so that a table cut between two pages is closed on both.
    void Paint(QPainter& painter, qreal top, qreal bottom) const;

private:
    struct Table {
        QTextTable* table;
        QPen pen;
        QRectF box;
        // Every horizontal edge, top to bottom, the outer two included.
        std::vector<qreal> rowEdges;
        // Every vertical edge, left to right, the outer two included.
        std::vector<qreal> columnEdges;
    };
    std::vector<Table> tables_;
};
