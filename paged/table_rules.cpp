#include "paged/table_rules.h"

#include <algorithm>
#include <limits>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

bool SpansNothing(const QTextTable& table) {
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.rowSpan() != 1 || cell.columnSpan() != 1) {
                return false;
            }
        }
    }
    return true;
}

// The pen of the cells' shared border: the first cell's, as the style sheet
// gives every cell the same; the table's own when the cells have none.
QPen BorderPen(const QTextTable& table) {
    const QTextTableFormat tableFormat = table.format();
    const QTextTableCellFormat cell = table.cellAt(0, 0).format().toTableCellFormat();
    if (cell.hasProperty(QTextFormat::TableCellTopBorder) && cell.topBorder() > 0) {
        return QPen(cell.topBorderBrush(), cell.topBorder());
    }
    return QPen(tableFormat.borderBrush(), tableFormat.border());
}

// A cell's padding on one side: its own, or the table's cell padding.
qreal Padding(const QTextTableCellFormat& cell, QTextFormat::Property side,
              const QTextTableFormat& table) {
    return cell.hasProperty(side) ? cell.doubleProperty(side) : table.cellPadding();
}

// The extent of a cell's text once laid out.
QRectF CellContent(const QAbstractTextDocumentLayout& layout, const QTextTableCell& cell) {
    QRectF content;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid()) {
            content |= layout.blockBoundingRect(block);
        }
    }
    return content;
}

} // namespace

void TableRules::TakeOver(QTextDocument& document) {
    QTextFrame* root = document.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        auto* table = qobject_cast<QTextTable*>(it.currentFrame());
        if (table == nullptr || !table->format().borderCollapse() || table->rows() == 0 ||
            table->columns() == 0 || !SpansNothing(*table)) {
            continue;
        }
        const QPen pen = BorderPen(*table);
        if (pen.widthF() <= 0) {
            continue;
        }
        QTextTableFormat format = table->format();
        format.setBorderCollapse(false);
        format.setBorder(0);
        format.setCellSpacing(0);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(0);
                cell.setFormat(cellFormat);
            }
        }
        tables_.push_back({table, pen, {}, {}, {}});
    }
}

void TableRules::Measure(const QTextDocument& document) {
    // The table's own bounding box is not where its cells are drawn; the
    // cells' text is, and each cell is its text widened by its padding.
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (Table& ruled : tables_) {
        const QTextTable& table = *ruled.table;
        const QTextTableFormat format = table.format();
        const auto padding = [&](const QTextTableCell& cell, QTextFormat::Property side) {
            return Padding(cell.format().toTableCellFormat(), side, format);
        };
        const int rows = table.rows();
        const int columns = table.columns();
        ruled.rowEdges.clear();
        qreal bottom = 0;
        for (int row = 0; row < rows; ++row) {
            qreal top = std::numeric_limits<qreal>::max();
            for (int column = 0; column < columns; ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                const QRectF content = CellContent(layout, cell);
                top =
                    std::min(top, content.top() - padding(cell, QTextFormat::TableCellTopPadding));
                bottom = std::max(bottom, content.bottom() +
                                              padding(cell, QTextFormat::TableCellBottomPadding));
            }
            ruled.rowEdges.push_back(top);
        }
        ruled.rowEdges.push_back(bottom);
        ruled.columnEdges.clear();
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table.cellAt(0, column);
            const QRectF content = CellContent(layout, cell);
            ruled.columnEdges.push_back(content.left() -
                                        padding(cell, QTextFormat::TableCellLeftPadding));
            if (column + 1 == columns) {
                ruled.columnEdges.push_back(content.right() +
                                            padding(cell, QTextFormat::TableCellRightPadding));
            }
        }
        ruled.box = QRectF(QPointF(ruled.columnEdges.front(), ruled.rowEdges.front()),
                           QPointF(ruled.columnEdges.back(), ruled.rowEdges.back()));
        ruled.table = nullptr;
    }
}

void TableRules::Paint(QPainter& painter, qreal top, qreal bottom) const {
    for (const Table& ruled : tables_) {
        if (ruled.box.bottom() < top || ruled.box.top() > bottom) {
            continue;
        }
        const qreal half = ruled.pen.widthF() / 2;
        const auto inside = [&](qreal y) { return std::clamp(y, top + half, bottom - half); };
        painter.save();
        QPen pen = ruled.pen;
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const qreal left = ruled.box.left() + half;
        const qreal right = ruled.box.right() - half;
        const auto first = std::lower_bound(ruled.rowEdges.begin(), ruled.rowEdges.end(),
                                            top - ruled.pen.widthF());
        for (auto edge = first; edge != ruled.rowEdges.end() && *edge <= bottom + half; ++edge) {
            // The outer edges lie inside the table's box, the others on
            // the edge itself.
            qreal y = *edge;
            if (edge == ruled.rowEdges.begin()) {
                y += half;
            } else if (std::next(edge) == ruled.rowEdges.end()) {
                y -= half;
            }
            y = inside(y);
            painter.drawLine(QPointF(left, y), QPointF(right, y));
        }
        const qreal from = inside(std::max(ruled.box.top(), top));
        const qreal to = inside(std::min(ruled.box.bottom(), bottom));
        for (std::size_t i = 0; i < ruled.columnEdges.size(); ++i) {
            qreal x = ruled.columnEdges[i];
            x += i == 0 ? half : i + 1 == ruled.columnEdges.size() ? -half : 0;
            painter.drawLine(QPointF(x, from), QPointF(x, to));
        }
        painter.restore();
    }
}
