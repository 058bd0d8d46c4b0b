#pragma once

#include <unordered_map>
#include <vector>

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QTextTable>

class QTextDocument;
class QTextEdit;

// The tables of the report view's document as assistive technology meets
// them: one table per table of the source, even where the view shows a long
// one as several pieces (CExplorer1::kJointBeforeContinuedTable).

// The tables directly in document's root frame, each as its pieces in order.
std::vector<std::vector<QTextTable*>> ReportTablesOf(const QTextDocument* document);

// One table of the view: role Table, its cells children made when first asked
// for and kept (registered, so their ids stay) until the table is deleted. A
// row is a header row when the table declares it one (<thead>) or when each of
// its cells is one column wide and holds bold text only, as the report's
// column titles are; a cell's column headers are those of the nearest header
// row above it, as the schedule repeats them every year.
class AccessibleReportTable : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    AccessibleReportTable(QAccessibleInterface* parent, QTextEdit* view,
                          const std::vector<QTextTable*>& pieces);
    ~AccessibleReportTable() override;
    AccessibleReportTable(const AccessibleReportTable&) = delete;
    AccessibleReportTable& operator=(const AccessibleReportTable&) = delete;

    // Takes pieces as this table's when they are its own pieces with more
    // appended (a long table still arriving); false, and nothing changes,
    // when they are another table.
    bool Grow(const std::vector<QTextTable*>& pieces);

    // What its cells are made of; row and column of the table as a whole.
    QString CellText(int row, int column) const;
    QRect CellRect(int row, int column) const;
    bool IsHeaderRow(int row) const;
    // The table's cell at row and column: invalid outside the table.
    QTextTableCell CellAt(int row, int column) const;
    QList<QAccessibleInterface*> ColumnHeadersOf(int row, int column, int columnSpan) const;

    // -- QAccessibleInterface --
    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;

    // -- QAccessibleTableInterface: nothing is selected, nothing can be --
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // A piece of the table and the row of the table where it starts.
    struct Piece {
        QPointer<QTextTable> table;
        int firstRow;
        int rows;
    };

    void SetPieces(const std::vector<QTextTable*>& pieces);
    const Piece* PieceOfRow(int row) const;
    // Whether a cell starts at row and column (rather than covering it from
    // above or from the left).
    bool StartsAt(int row, int column) const;
    QRect OnScreen(const QRectF& inDocument) const;
    // The number of cells (each counted once, where it starts) before each
    // row, and in all: the index of a child. Counted when first needed.
    const std::vector<int>& CellsBefore() const;
    int OriginsBefore(int row, int column) const;

    QAccessibleInterface* m_parent;
    QPointer<QTextEdit> m_view;
    std::vector<Piece> m_pieces;
    int m_rows = 0;
    int m_columns = 0;
    mutable std::vector<int> m_cellsBefore;
    mutable std::vector<signed char> m_headerRows; // -1 not yet known
    // The cells made so far, by row * columns + column, with their ids.
    mutable std::unordered_map<qint64, QAccessible::Id> m_cells;
};
