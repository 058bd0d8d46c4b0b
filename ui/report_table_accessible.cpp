#include "ui/report_table_accessible.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "ui/explorer.h"
#include "ui/report_view_accessible.h"

namespace {

// One cell of a table; all it knows is asked of the table, by its place.
class AccessibleReportCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleReportCell(AccessibleReportTable* table, int row, int column)
        : m_table(table), m_row(row), m_column(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    bool isValid() const override { return m_table->isValid() && Cell().isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_table->CellText(m_row, m_column) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_table->CellRect(m_row, m_column); }
    QAccessible::Role role() const override {
        return m_table->IsHeaderRow(m_row) ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.offscreen = rect().isEmpty();
        return s;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return m_table->ColumnHeadersOf(m_row, m_column, columnExtent());
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return std::max(Cell().columnSpan(), 1); }
    int rowExtent() const override { return std::max(Cell().rowSpan(), 1); }
    QAccessibleInterface* table() const override { return m_table; }

    const AccessibleReportTable* Table() const { return m_table; }

private:
    QTextTableCell Cell() const { return m_table->CellAt(m_row, m_column); }

    AccessibleReportTable* m_table;
    int m_row;
    int m_column;
};

bool IsContinuation(const QTextTable* table) {
    const QTextBlock before = table->document()->findBlock(table->firstPosition() - 1);
    return before.isValid() &&
           before.blockFormat().boolProperty(CExplorer1::kJointBeforeContinuedTable);
}

// Whether text holds something other than spaces.
bool Blank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Whether the cell holds text, all of it bold, and nothing else.
bool HoldsBoldTextOnly(const QTextTableCell& cell) {
    bool any = false;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentFrame() != nullptr) {
            return false;
        }
        const QTextBlock block = it.currentBlock();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (Blank(piece.text())) {
                continue;
            }
            if (piece.charFormat().fontWeight() < QFont::Bold) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

} // namespace

std::vector<std::vector<QTextTable*>> ReportTablesOf(const QTextDocument* document) {
    std::vector<std::vector<QTextTable*>> tables;
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) {
            continue;
        }
        if (IsContinuation(table) && !tables.empty()) {
            tables.back().push_back(table);
        } else {
            tables.push_back({table});
        }
    }
    return tables;
}

AccessibleReportTable::AccessibleReportTable(QAccessibleInterface* parent, QTextEdit* view,
                                             const std::vector<QTextTable*>& pieces)
    : m_parent(parent), m_view(view) {
    SetPieces(pieces);
}

AccessibleReportTable::~AccessibleReportTable() {
    for (const auto& [place, id] : m_cells) {
        if (QAccessible::accessibleInterface(id) != nullptr) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

bool AccessibleReportTable::Grow(const std::vector<QTextTable*>& pieces) {
    if (pieces.size() < m_pieces.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const Piece& piece = m_pieces[i];
        if (piece.table.isNull() || piece.table != pieces[i] || piece.table->rows() != piece.rows ||
            piece.table->columns() != m_columns) {
            return false;
        }
    }
    SetPieces(pieces);
    return true;
}

void AccessibleReportTable::SetPieces(const std::vector<QTextTable*>& pieces) {
    m_pieces.clear();
    m_rows = 0;
    m_columns = pieces.empty() ? 0 : pieces.front()->columns();
    for (QTextTable* table : pieces) {
        m_pieces.push_back({table, m_rows, table->rows()});
        m_rows += table->rows();
    }
    m_cellsBefore.clear();
    m_headerRows.resize(static_cast<std::size_t>(m_rows), -1);
}

const AccessibleReportTable::Piece* AccessibleReportTable::PieceOfRow(int row) const {
    if (row < 0 || row >= m_rows) {
        return nullptr;
    }
    const auto after = std::upper_bound(m_pieces.begin(), m_pieces.end(), row,
                                        [](int r, const Piece& p) { return r < p.firstRow; });
    const Piece* piece = &*(after - 1);
    return piece->table.isNull() ? nullptr : piece;
}

QTextTableCell AccessibleReportTable::CellAt(int row, int column) const {
    const Piece* piece = PieceOfRow(row);
    if (piece == nullptr || column < 0 || column >= piece->table->columns()) {
        return {};
    }
    return piece->table->cellAt(row - piece->firstRow, column);
}

bool AccessibleReportTable::StartsAt(int row, int column) const {
    const Piece* piece = PieceOfRow(row);
    if (piece == nullptr) {
        return false;
    }
    const QTextTableCell cell = piece->table->cellAt(row - piece->firstRow, column);
    return cell.isValid() && cell.row() == row - piece->firstRow && cell.column() == column;
}

QString AccessibleReportTable::CellText(int row, int column) const {
    const QTextTableCell cell = CellAt(row, column);
    if (!cell.isValid()) {
        return {};
    }
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return ReadableDocumentText(cursor.selectedText()).trimmed();
}

QRect AccessibleReportTable::OnScreen(const QRectF& inDocument) const {
    if (m_view.isNull()) {
        return {};
    }
    QWidget* viewport = m_view->viewport();
    const QPoint scrolled(m_view->horizontalScrollBar()->value(),
                          m_view->verticalScrollBar()->value());
    const QRect shown = inDocument.toAlignedRect().translated(-scrolled) & viewport->rect();
    if (shown.isEmpty()) {
        return {};
    }
    return {viewport->mapToGlobal(shown.topLeft()), shown.size()};
}

QRect AccessibleReportTable::CellRect(int row, int column) const {
    const QTextTableCell cell = CellAt(row, column);
    if (!cell.isValid() || m_view.isNull()) {
        return {};
    }
    QAbstractTextDocumentLayout* layout = m_view->document()->documentLayout();
    const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
    const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
    return OnScreen(first.united(last));
}

bool AccessibleReportTable::IsHeaderRow(int row) const {
    const Piece* piece = PieceOfRow(row);
    if (piece == nullptr) {
        return false;
    }
    signed char& known = m_headerRows[static_cast<std::size_t>(row)];
    if (known < 0) {
        const int local = row - piece->firstRow;
        bool header = local < piece->table->format().headerRowCount();
        if (!header) {
            header = m_columns > 0;
            for (int column = 0; column < m_columns && header; ++column) {
                const QTextTableCell cell = piece->table->cellAt(local, column);
                header = cell.row() == local && cell.rowSpan() == 1 && cell.columnSpan() == 1 &&
                         HoldsBoldTextOnly(cell);
            }
        }
        known = header ? 1 : 0;
    }
    return known == 1;
}

QList<QAccessibleInterface*> AccessibleReportTable::ColumnHeadersOf(int row, int column,
                                                                    int columnSpan) const {
    QList<QAccessibleInterface*> headers;
    if (IsHeaderRow(row)) {
        return headers;
    }
    for (int above = row - 1; above >= 0; --above) {
        if (IsHeaderRow(above)) {
            for (int c = column; c < std::min(column + columnSpan, m_columns); ++c) {
                headers.append(cellAt(above, c));
            }
            break;
        }
    }
    return headers;
}

// -- QAccessibleInterface --

void* AccessibleReportTable::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

bool AccessibleReportTable::isValid() const {
    return !m_view.isNull() && !m_pieces.empty() &&
           std::none_of(m_pieces.begin(), m_pieces.end(),
                        [](const Piece& piece) { return piece.table.isNull(); });
}

QAccessibleInterface* AccessibleReportTable::childAt(int x, int y) const {
    if (m_view.isNull() || !rect().contains(x, y)) {
        return nullptr;
    }
    QWidget* viewport = m_view->viewport();
    const int position =
        m_view->cursorForPosition(viewport->mapFromGlobal(QPoint(x, y))).position();
    for (const Piece& piece : m_pieces) {
        if (piece.table.isNull()) {
            continue;
        }
        const QTextTableCell cell = piece.table->cellAt(position);
        if (cell.isValid()) {
            return cellAt(piece.firstRow + cell.row(), cell.column());
        }
    }
    return nullptr;
}

const std::vector<int>& AccessibleReportTable::CellsBefore() const {
    if (m_cellsBefore.empty()) {
        m_cellsBefore.reserve(static_cast<std::size_t>(m_rows) + 1);
        int count = 0;
        for (int row = 0; row < m_rows; ++row) {
            m_cellsBefore.push_back(count);
            count += OriginsBefore(row, m_columns);
        }
        m_cellsBefore.push_back(count);
    }
    return m_cellsBefore;
}

int AccessibleReportTable::OriginsBefore(int row, int column) const {
    int origins = 0;
    for (int c = 0; c < column; ++c) {
        if (StartsAt(row, c)) {
            ++origins;
        }
    }
    return origins;
}

QAccessibleInterface* AccessibleReportTable::child(int index) const {
    if (!isValid() || index < 0 || index >= childCount()) {
        return nullptr;
    }
    const std::vector<int>& before = CellsBefore();
    const int row =
        static_cast<int>(std::upper_bound(before.begin(), before.end(), index) - before.begin()) -
        1;
    int left = index - before[static_cast<std::size_t>(row)];
    for (int column = 0; column < m_columns; ++column) {
        if (StartsAt(row, column) && left-- == 0) {
            return cellAt(row, column);
        }
    }
    return nullptr;
}

int AccessibleReportTable::childCount() const {
    return isValid() ? CellsBefore().back() : 0;
}

int AccessibleReportTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleReportCell*>(child);
    if (cell == nullptr || cell->Table() != this || !isValid()) {
        return -1;
    }
    const int row = cell->rowIndex();
    return CellsBefore()[static_cast<std::size_t>(row)] + OriginsBefore(row, cell->columnIndex());
}

QString AccessibleReportTable::text(QAccessible::Text) const {
    return {};
}

QRect AccessibleReportTable::rect() const {
    if (!isValid()) {
        return {};
    }
    QAbstractTextDocumentLayout* layout = m_view->document()->documentLayout();
    QRectF area;
    for (const Piece& piece : m_pieces) {
        area = area.united(layout->frameBoundingRect(piece.table));
    }
    return OnScreen(area);
}

QAccessible::State AccessibleReportTable::state() const {
    QAccessible::State s;
    s.readOnly = true;
    s.offscreen = rect().isEmpty();
    return s;
}

// -- QAccessibleTableInterface --

QAccessibleInterface* AccessibleReportTable::cellAt(int row, int column) const {
    const Piece* piece = PieceOfRow(row);
    const QTextTableCell cell = CellAt(row, column);
    if (piece == nullptr || !cell.isValid()) {
        return nullptr;
    }
    // A cell that spans is the one at its top left (within its piece: the
    // view splits a table between rows that no cell spans).
    row = piece->firstRow + cell.row();
    column = cell.column();
    const qint64 place = static_cast<qint64>(row) * m_columns + column;
    const auto known = m_cells.find(place);
    if (known != m_cells.end()) {
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(known->second)) {
            return made;
        }
        m_cells.erase(known);
    }
    auto* made = new AccessibleReportCell(const_cast<AccessibleReportTable*>(this), row, column);
    m_cells.emplace(place, QAccessible::registerAccessibleInterface(made));
    return made;
}

QString AccessibleReportTable::columnDescription(int column) const {
    for (int row = 0; row < m_rows; ++row) {
        if (IsHeaderRow(row)) {
            return CellText(row, column);
        }
    }
    return {};
}

int AccessibleReportTable::columnCount() const {
    return isValid() ? m_columns : 0;
}

int AccessibleReportTable::rowCount() const {
    return isValid() ? m_rows : 0;
}
