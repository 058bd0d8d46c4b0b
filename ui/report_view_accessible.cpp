#include "ui/report_view_accessible.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "ui/explorer.h"
#include "ui/report_table_accessible.h"

namespace {

// Ranges longer than this are cut from the whole text at once rather than
// read character by character.
constexpr int kCharacterByCharacter = 4096;

// The report view: a document with a text interface over the view's document.
// Offsets are document positions; the last paragraph's end is not counted,
// as in every Qt text view. Its children are the view's own widgets, then the
// document's tables; these are made afresh (or grown, while a long table
// arrives) whenever the document changes, so that nothing outlives what it
// reads.
class AccessibleReportView : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReportView(CExplorer1* view)
        : QAccessibleWidget(view, QAccessible::Document) {
        m_contentsChanged = QObject::connect(view->document(), &QTextDocument::contentsChanged,
                                             view, [this] { FollowTables(); });
        FollowTables();
    }
    ~AccessibleReportView() override {
        QObject::disconnect(m_contentsChanged);
        for (const Table& table : m_tables) {
            Forget(table);
        }
    }
    AccessibleReportView(const AccessibleReportView&) = delete;
    AccessibleReportView& operator=(const AccessibleReportView&) = delete;

    // -- Children: the widgets, then the tables --

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(m_tables.size());
    }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index >= widgets && index < childCount()) {
            return m_tables[static_cast<std::size_t>(index - widgets)].table;
        }
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto table = std::find_if(m_tables.begin(), m_tables.end(),
                                        [child](const Table& t) { return t.table == child; });
        if (table != m_tables.end()) {
            return QAccessibleWidget::childCount() + static_cast<int>(table - m_tables.begin());
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (const Table& table : m_tables) {
            if (table.table->rect().contains(x, y)) {
                return table.table;
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    // -- Text --

    int characterCount() const override { return std::max(Document()->characterCount() - 1, 0); }

    QString text(int startOffset, int endOffset) const override {
        const int count = characterCount();
        const int start = std::clamp(startOffset, 0, count);
        const int end = std::clamp(endOffset, start, count);
        if (end - start > kCharacterByCharacter) {
            return ReadableDocumentText(Document()->toRawText().mid(start, end - start));
        }
        QString text;
        text.reserve(end - start);
        for (int i = start; i < end; ++i) {
            text.append(Document()->characterAt(i));
        }
        return ReadableDocumentText(std::move(text));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const auto [start, end] = Around(offset, boundary);
        *startOffset = start;
        *endOffset = end;
        return start < end ? text(start, end) : QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        const int at = Around(offset, boundary).first;
        return textAtOffset(at > 0 ? at - 1 : -1, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const int end = Around(offset, boundary).second;
        return textAtOffset(end > offset ? end : -1, boundary, startOffset, endOffset);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // No attributes are offered; the run they would hold is the character.
        *startOffset = std::clamp(offset, 0, characterCount());
        *endOffset = std::min(*startOffset + 1, characterCount());
        return {};
    }

    // -- Cursor and selection: the view's own --

    int cursorPosition() const override { return View()->textCursor().position(); }
    void setCursorPosition(int position) override { Select(position, position); }

    int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = View()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { Select(startOffset, endOffset); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            Select(startOffset, endOffset);
        }
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            QTextCursor cursor = View()->textCursor();
            cursor.clearSelection();
            View()->setTextCursor(cursor);
        }
    }

    // -- Geometry, on the screen --

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        QTextCursor cursor(Document());
        cursor.setPosition(offset);
        QRect rect = View()->cursorRect(cursor);
        const QTextCharFormat format = cursor.charFormat();
        const QFontMetrics metrics(format.font());
        rect.setWidth(std::max(metrics.horizontalAdvance(Document()->characterAt(offset)), 1));
        return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inView = View()->viewport()->mapFromGlobal(point);
        if (!View()->viewport()->rect().contains(inView)) {
            return -1;
        }
        return View()->cursorForPosition(inView).position();
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        QTextCursor cursor(Document());
        cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
        View()->setTextCursor(cursor);
        View()->ensureCursorVisible();
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        View()->setTextCursor(cursor);
        View()->ensureCursorVisible();
    }

private:
    CExplorer1* View() const { return static_cast<CExplorer1*>(widget()); }
    QTextDocument* Document() const { return View()->document(); }

    // A table with the id it is registered under.
    struct Table {
        AccessibleReportTable* table;
        QAccessible::Id id;
    };

    // Keeps a table while the document holds it (with more rows, perhaps);
    // forgets the others, their cells with them.
    void FollowTables() {
        std::vector<Table> kept;
        std::vector<Table> old = std::move(m_tables);
        m_tables.clear();
        for (const std::vector<QTextTable*>& pieces : ReportTablesOf(Document())) {
            const auto same = std::find_if(old.begin(), old.end(), [&](const Table& t) {
                return t.table != nullptr && t.table->Grow(pieces);
            });
            if (same != old.end()) {
                kept.push_back(std::exchange(*same, Table{nullptr, 0}));
            } else {
                auto* table = new AccessibleReportTable(this, View(), pieces);
                kept.push_back({table, QAccessible::registerAccessibleInterface(table)});
            }
        }
        for (const Table& table : old) {
            Forget(table);
        }
        m_tables = std::move(kept);
    }

    // Deletes table, unless it is gone already (Qt deletes every interface
    // it holds when it quits).
    static void Forget(const Table& table) {
        if (table.table != nullptr && QAccessible::accessibleInterface(table.id) == table.table) {
            QAccessible::deleteAccessibleInterface(table.id);
        }
    }

    void Select(int startOffset, int endOffset) {
        QTextCursor cursor(Document());
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        View()->setTextCursor(cursor);
    }

    // The piece of the text around offset that boundary delimits, [first,
    // second); empty when offset is outside the text. Found within the
    // paragraph (a block: a table cell is one), never by reading the whole
    // document, which may be a long schedule.
    std::pair<int, int> Around(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            return {count, count};
        }
        if (boundary == QAccessible::NoBoundary) {
            return {0, count};
        }
        const QTextBlock block = Document()->findBlock(offset);
        const int blockStart = block.position();
        // The paragraph with its end (a line end, or a table's edge).
        const int blockEnd = std::min(blockStart + block.length(), count);
        const int inBlock = offset - blockStart;
        switch (boundary) {
        case QAccessible::ParagraphBoundary:
            return {blockStart, blockEnd};
        case QAccessible::LineBoundary: {
            const QTextLayout* layout = block.layout();
            const QTextLine line =
                layout != nullptr ? layout->lineForTextPosition(inBlock) : QTextLine();
            if (!line.isValid()) {
                return {blockStart, blockEnd};
            }
            const int start = blockStart + line.textStart();
            const bool lastLine = line.lineNumber() == layout->lineCount() - 1;
            return {start, lastLine ? blockEnd : start + line.textLength()};
        }
        case QAccessible::CharBoundary:
            return {offset, offset + 1};
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            const QString text = block.text();
            if (inBlock >= text.size()) {
                return {offset, offset + 1}; // the paragraph's end
            }
            QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary
                                           ? QTextBoundaryFinder::Word
                                           : QTextBoundaryFinder::Sentence,
                                       text);
            finder.setPosition(inBlock + 1);
            const qsizetype start = finder.toPreviousBoundary();
            finder.setPosition(inBlock);
            const qsizetype end = finder.toNextBoundary();
            return {blockStart + static_cast<int>(std::max<qsizetype>(start, 0)),
                    blockStart + static_cast<int>(end < 0 ? text.size() : end)};
        }
        case QAccessible::NoBoundary:
            break;
        }
        return {0, count};
    }

    std::vector<Table> m_tables;
    QMetaObject::Connection m_contentsChanged;
};

QAccessibleInterface* ReportViewAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(CExplorer1::staticMetaObject.className())) {
        if (auto* view = qobject_cast<CExplorer1*>(object)) {
            return new AccessibleReportView(view);
        }
    }
    return nullptr;
}

} // namespace

void HearReportViewAsDocument() {
    QAccessible::installFactory(&ReportViewAccessibleFactory); // once; later calls do nothing
}

QString ReadableDocumentText(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xfdd0: // QTextBeginningOfFrame: a table starts
        case 0xfdd1: // QTextEndOfFrame: a table ends
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}
