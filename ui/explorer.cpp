#include "ui/explorer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>

#include "paged/document_encoding.h"
#include "paged/paged_report.h"
#include "paged/placeholder_resource.h"
#include "paged/report_style.h"
#include "ui/report_printing.h"
#include "ui/report_view_accessible.h"
#include "ui/report_zoom.h"

namespace {

const QString kBlankPage = QStringLiteral("about:blank");

// A browser's page margin.
constexpr qreal kPageMargin = 8.0;
// The size the reports' style rules give their text: shown at first at the
// size of the desktop's font.
constexpr double kReportTextPixels = 12.0;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
// Long documents are handed to the view in pieces of about these many
// characters: the first small, so that it is laid out and painted at once, the
// others large enough to keep the number of steps low.
constexpr qsizetype kFirstPieceChars = 12 * 1024;
constexpr qsizetype kPieceChars = 24 * 1024;
// Time spent on pieces per turn of the event loop, so that input is answered.
constexpr qint64 kStepBudgetMs = 30;

// Where what (ASCII) starts in text, in any case, at or after from; -1 if
// nowhere. Qt's case-insensitive search folds the case of every character
// of a long report; here only the places of what's first character, in
// either case, are compared, found by the plain search, which is many times
// quicker.
qsizetype FindNoCase(const QString& text, QLatin1StringView what, qsizetype from = 0) {
    const QChar lower = QChar(what.front()).toLower();
    const QChar upper = QChar(what.front()).toUpper();
    qsizetype nextLower = text.indexOf(lower, from);
    qsizetype nextUpper = upper == lower ? -1 : text.indexOf(upper, from);
    while (nextLower >= 0 || nextUpper >= 0) {
        const bool isLower = nextUpper < 0 || (nextLower >= 0 && nextLower < nextUpper);
        const qsizetype at = isLower ? nextLower : nextUpper;
        if (QStringView(text).sliced(at).startsWith(what, Qt::CaseInsensitive)) {
            return at;
        }
        if (isLower) {
            nextLower = text.indexOf(lower, at + 1);
        } else {
            nextUpper = text.indexOf(upper, at + 1);
        }
    }
    return -1;
}

// Where the last "<table" (in any case) in text starts; -1 if nowhere. As
// FindNoCase: only the places of '<' are compared.
qsizetype LastTableStart(const QString& text) {
    const QLatin1StringView tag("<table");
    for (qsizetype at = text.lastIndexOf(u'<'); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf(u'<', at - 1)) {
        if (QStringView(text).sliced(at).startsWith(tag, Qt::CaseInsensitive)) {
            return at;
        }
    }
    return -1;
}

// Position of the next "<tr" that opens a table row, at or after from.
qsizetype NextRowStart(const QString& text, qsizetype from) {
    for (qsizetype at = FindNoCase(text, QLatin1StringView("<tr"), from); at >= 0;
         at = FindNoCase(text, QLatin1StringView("<tr"), at + 3)) {
        const qsizetype after = at + 3;
        if (after < text.size() && (text[after] == u'>' || text[after].isSpace())) {
            return at;
        }
    }
    return -1;
}

// How much of the split table the first piece takes, from tagEnd (the end
// of its opening tag): about as many rows as fit in viewHeight pixels at one
// line of lineHeight pixels each (a row is at least a line tall), measured by
// the length of its first row in the text; no more than kFirstPieceChars,
// so that the first paint lays out little beyond what it shows.
qsizetype FirstPieceChars(const QString& text, qsizetype tagEnd, int viewHeight, int lineHeight) {
    const qsizetype first = NextRowStart(text, tagEnd);
    const qsizetype second = first < 0 ? -1 : NextRowStart(text, first + 3);
    if (second < 0 || lineHeight <= 0) {
        return kFirstPieceChars;
    }
    const qsizetype rows = viewHeight / lineHeight + 1;
    return std::clamp((second - first) * rows, qsizetype{1024}, kFirstPieceChars);
}

// font with its size multiplied by scale.
QFont ScaledFont(QFont font, double scale) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

// Each key sequence once: two equal ones in one shortcut would make it ambiguous.
QList<QKeySequence> Distinct(std::initializer_list<QKeySequence> keys) {
    QList<QKeySequence> distinct;
    for (const QKeySequence& key : keys) {
        if (!key.isEmpty() && !distinct.contains(key)) {
            distinct.append(key);
        }
    }
    return distinct;
}

} // namespace

CExplorer1::CExplorer1(QWidget* parent) : QTextBrowser(parent) {
    HearReportViewAsDocument();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(kPageMargin);
    m_loadTimer.setInterval(0);
    connect(&m_loadTimer, &QTimer::timeout, this, &CExplorer1::InsertPendingPieces);

    // Qt rounds the width of a document up, so a table of width 100% often
    // overflows the view by a pixel. An overflow no wider than the page
    // margin is only margin, never content: a browser shows no scroll bar for
    // it, and neither does this view.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int minimum, int maximum) {
                if (maximum > minimum && maximum - minimum <= document()->documentMargin()) {
                    horizontalScrollBar()->setRange(0, 0);
                }
            });

    // The browser's zoom keys, wherever the focus is in the window.
    const struct {
        QList<QKeySequence> keys;
        void (CExplorer1::*zoom)();
    } zooms[] = {
        {Distinct({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                   QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
         &CExplorer1::ZoomIn},
        {Distinct({QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
         &CExplorer1::ZoomOut},
        {Distinct({QKeySequence(Qt::CTRL | Qt::Key_0)}), &CExplorer1::ResetZoom},
    };
    for (const auto& zoom : zooms) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(zoom.keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, zoom.zoom);
    }
}

bool CExplorer1::Navigate(const QString& url) {
    if (url != kBlankPage) {
        return false;
    }
    InitNew();
    m_bInitialised = false;
    if (!m_bNavigating) {
        m_bNavigating = true;
        QMetaObject::invokeMethod(this, &CExplorer1::CompleteBlankNavigation, Qt::QueuedConnection);
    }
    return true;
}

void CExplorer1::CompleteBlankNavigation() {
    m_bNavigating = false;
    emit NavigateComplete2(Frame(), kBlankPage);
    QMetaObject::invokeMethod(
        this, [this] { emit DocumentComplete(Frame(), kBlankPage); }, Qt::QueuedConnection);
}

bool CExplorer1::InitNew() {
    m_loadTimer.stop();
    m_pieces.clear();
    m_nextPiece = 0;
    m_columnWidths.clear();
    m_lastTable = nullptr;
    m_source.clear();
    m_display.clear();
    m_continuedTableTag.clear();
    m_bLoaded = false;
    m_bAnnounceLoad = false;
    m_keptTop = -1;
    document()->clear();
    document()->setDefaultStyleSheet(QString());
    document()->setDocumentMargin(kPageMargin);
    m_bInitialised = true;
    return true;
}

bool CExplorer1::Load(const QByteArray& source) {
    if (!m_bInitialised) {
        return false;
    }
    m_bInitialised = false;
    m_source = source;
    m_display = DecodeDocument(source);
    m_bLoaded = true;
    if (m_desktopScale <= 0.0) {
        m_desktopScale = QFontInfo(QApplication::font()).pixelSize() / kReportTextPixels;
    }
    m_keptTop = -1;
    m_bAnnounceLoad = true;
    LayOut();
    return true;
}

void CExplorer1::LayOut() {
    m_loadTimer.stop();
    m_pieces.clear();
    m_nextPiece = 0;
    m_columnWidths.clear();
    m_lastTable = nullptr;
    m_continuedTableTag.clear();
    document()->clear();
    document()->setDocumentMargin(kPageMargin);
    // The text at the zoom: the sizes the report's rules give, and the
    // view's own font for text they leave alone.
    document()->setDefaultStyleSheet(ScaledFontSizes(StyleRulesOf(m_display), TextScale()));
    document()->setDefaultFont(ScaledFont(font(), m_zoomPercent / 100.0));
    PlanPieces();
    InsertPiece(m_pieces[m_nextPiece++]);
    if (IsLoading()) {
        MatchColumnsOfFirstTable();
        m_loadTimer.start();
    } else if (m_bAnnounceLoad) {
        m_bAnnounceLoad = false;
        emit LoadFinished();
    }
    RestoreKeptTop();
}

double CExplorer1::TextScale() const {
    const double desktop = m_desktopScale > 0.0
                               ? m_desktopScale
                               : QFontInfo(QApplication::font()).pixelSize() / kReportTextPixels;
    return desktop * m_zoomPercent / 100.0;
}

void CExplorer1::ZoomIn() {
    SetZoom(NextZoomStep(m_zoomPercent));
}

void CExplorer1::ZoomOut() {
    SetZoom(PreviousZoomStep(m_zoomPercent));
}

void CExplorer1::ResetZoom() {
    SetZoom(kNoZoom);
}

void CExplorer1::SetZoom(int percent) {
    if (percent == m_zoomPercent) {
        return;
    }
    m_zoomPercent = percent;
    if (!m_bLoaded) {
        return; // the document, when it comes, is laid out at the zoom
    }
    // The text at the top of the view stays there, as in a browser. (Taken
    // from the middle of the top edge: left of a table is the table's start.)
    if (m_keptTop < 0) {
        m_keptTop = cursorForPosition(QPoint(viewport()->width() / 2, 0)).position();
    }
    LayOut();
}

void CExplorer1::RestoreKeptTop() {
    if (m_keptTop < 0 || (IsLoading() && m_keptTop >= document()->characterCount() - 1)) {
        return; // nothing kept, or not laid out yet
    }
    if (!IsLoading()) {
        // Laid out whole, so that the scroll bar's range reaches it: Qt lays
        // a long document out lazily, in steps from the event loop.
        document()->documentLayout()->documentSize();
    }
    QTextCursor top(document());
    top.setPosition(std::min(m_keptTop, document()->characterCount() - 1));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(top).top());
    // While pieces still come, the range may not reach it yet: tried again
    // with the next piece.
    if (!IsLoading() || cursorRect(top).top() == 0) {
        m_keptTop = -1;
    }
}

void CExplorer1::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) == 0) {
        QTextBrowser::wheelEvent(event);
        return;
    }
    // Ctrl with the wheel zooms by the same steps as the keys (Qt's own
    // wheel zoom would change the size of unstyled text alone).
    m_wheelAngle += event->angleDelta().y();
    for (; m_wheelAngle >= kWheelNotch; m_wheelAngle -= kWheelNotch) {
        ZoomIn();
    }
    for (; m_wheelAngle <= -kWheelNotch; m_wheelAngle += kWheelNotch) {
        ZoomOut();
    }
    event->accept();
}

// A long document is shown in pieces. Only the rows of the last table are
// split (between rows, each later piece re-opening that table with the same
// tag), so every piece is complete HTML; a document of another shape, or one
// whose rows span rows, is shown in one piece.
void CExplorer1::PlanPieces() {
    m_pieces.clear();
    m_nextPiece = 0;
    const QString& text = m_display;
    const qsizetype whole = text.size();

    const qsizetype table = LastTableStart(text);
    const qsizetype tagEnd = table < 0 ? -1 : text.indexOf(u'>', table);
    const bool splittable = whole > kFirstPieceChars + kPieceChars && tagEnd > 0 &&
                            FindNoCase(text, QLatin1StringView("</table"), tagEnd) < 0 &&
                            FindNoCase(text, QLatin1StringView("rowspan"), tagEnd) < 0;
    if (!splittable) {
        m_pieces.push_back({0, whole});
        return;
    }
    m_continuedTableTag = text.mid(table, tagEnd + 1 - table);

    qsizetype begin = 0;
    qsizetype target =
        tagEnd + FirstPieceChars(text, tagEnd, viewport()->height(),
                                 QFontMetrics(document()->defaultFont()).lineSpacing());
    for (qsizetype split = NextRowStart(text, target); split > 0;
         split = NextRowStart(text, target)) {
        m_pieces.push_back({begin, split});
        begin = split;
        target = split + kPieceChars;
    }
    m_pieces.push_back({begin, whole});
}

void CExplorer1::InsertPiece(const Piece& piece) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // One edit block: the piece is laid out once, with its final format.
    cursor.beginEditBlock();
    const bool continuation = piece.begin > 0;
    QString html;
    if (continuation) {
        // The empty paragraph that separates two tables takes no room.
        QTextBlockFormat joint;
        joint.setLineHeight(0, QTextBlockFormat::FixedHeight);
        joint.setTopMargin(0);
        joint.setBottomMargin(0);
        joint.setProperty(kJointBeforeContinuedTable, true);
        cursor.setBlockFormat(joint);
        QTextCharFormat tiny;
        tiny.setFontPointSize(1);
        cursor.setBlockCharFormat(tiny);
        html = m_continuedTableTag;
    }
    html.append(QStringView(m_display).sliced(piece.begin, piece.end - piece.begin));
    cursor.insertHtml(html);
    const QList<QTextFrame*> frames = document()->rootFrame()->childFrames();
    m_lastTable = frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.last());
    if (continuation && m_lastTable != nullptr) {
        ApplyContinuationFormat(m_lastTable);
    }
    cursor.endEditBlock();
}

void CExplorer1::ApplyContinuationFormat(QTextTable* table) {
    QTextTableFormat format = table->format();
    if (!m_columnWidths.isEmpty() && m_columnWidths.size() == table->columns()) {
        format.setColumnWidthConstraints(m_columnWidths);
    }
    // Borders of neighbouring pieces overlap, as the rows of one table do.
    format.setTopMargin(-format.border());
    table->setFormat(format);
}

// Every piece of a split table must have the same columns. The first piece's
// columns, as laid out for the view's width, become width shares that all
// pieces, the first included, keep at any width.
void CExplorer1::MatchColumnsOfFirstTable() {
    QTextTable* table = m_lastTable;
    if (table == nullptr || table->columns() < 2) {
        return;
    }
    const int columns = table->columns();
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (int row = table->rows() - 1; row >= 0; --row) {
        bool plain = true;
        for (int column = 0; column < columns && plain; ++column) {
            plain = table->cellAt(row, column).columnSpan() == 1;
        }
        if (!plain) {
            continue;
        }
        std::vector<qreal> lefts;
        for (int column = 0; column < columns; ++column) {
            lefts.push_back(
                layout->blockBoundingRect(table->cellAt(row, column).firstCursorPosition().block())
                    .left());
        }
        const QRectF frame = layout->frameBoundingRect(table);
        const qreal inset = lefts.front() - frame.left();
        lefts.push_back(frame.right() + inset);
        qreal total = 0;
        for (int column = 0; column < columns; ++column) {
            total += lefts[column + 1] - lefts[column];
        }
        if (total <= 0) {
            return;
        }
        m_columnWidths.clear();
        for (int column = 0; column < columns; ++column) {
            m_columnWidths.append(QTextLength(QTextLength::PercentageLength,
                                              100.0 * (lefts[column + 1] - lefts[column]) / total));
        }
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints(m_columnWidths);
        table->setFormat(format);
        return;
    }
}

void CExplorer1::InsertPendingPieces() {
    QElapsedTimer spent;
    spent.start();
    while (IsLoading() && spent.elapsed() < kStepBudgetMs) {
        InsertPiece(m_pieces[m_nextPiece++]);
    }
    RestoreKeptTop();
    if (!IsLoading()) {
        m_loadTimer.stop();
        if (m_bAnnounceLoad) {
            m_bAnnounceLoad = false;
            emit LoadFinished();
            emit DocumentComplete(Frame(), kBlankPage);
        }
    }
}

void CExplorer1::FinishLoading() {
    while (IsLoading()) {
        InsertPiece(m_pieces[m_nextPiece++]);
    }
    RestoreKeptTop();
    if (m_loadTimer.isActive()) {
        m_loadTimer.stop();
        if (m_bAnnounceLoad) {
            m_bAnnounceLoad = false;
            emit LoadFinished();
            emit DocumentComplete(Frame(), kBlankPage);
        }
    }
}

void CExplorer1::PrintDocument(QPrinter* printer) {
    PaintReportPages(m_source, *printer);
}

bool CExplorer1::ExecWB(int cmdId, int execOpt) {
    Q_UNUSED(execOpt);
    if (!m_bLoaded) {
        return false;
    }
    if (cmdId == OLECMDID_PRINT) {
        PrintReport(this, m_source, m_documentName);
        return true;
    }
    if (cmdId == OLECMDID_PRINTPREVIEW) {
        PreviewReport(this, m_source, m_documentName);
        return true;
    }
    return false;
}

QVariant CExplorer1::loadResource(int type, const QUrl& name) {
    Q_UNUSED(name);
    return PlaceholderResource(type);
}

// The class's meta-object code, compiled with this file.
#include "moc_explorer.cpp"
