// The report view as a reader meets it: zoomed with the browser's keys, at
// the desktop's font size when it opens, and heard by a screen reader as a
// document whose text reads as the screen shows it, while the report's bytes
// stay what the report code made.

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "platform/control_id.h"
#include "platform/standard_ids.h"
#include "report/payment_calculators.h"
#include "sample_report.h"
#include "ui/explorer.h"
#include "ui/report_dialog.h"
#include "ui/report_view_accessible.h"
#include "ui/report_zoom.h"

namespace {

// A report window open on report, active, its whole report laid out.
class OpenReportView : public testing::Test {
protected:
    void Open(const std::string& report) {
        m_dialog.SetHtml(report);
        bool seen = false;
        ModalDialogGuard::Expect([&seen](QWidget*) { seen = true; });
        m_dialog.OpenWithoutWaiting();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return seen && m_dialog.Browser().HasLoadedDocument(); }));
        View().FinishLoading();
        // The offscreen platform activates a shown window only when asked.
        QApplication::setActiveWindow(&m_dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &m_dialog; }));
    }
    ~OpenReportView() override {
        if (m_dialog.isVisible()) {
            m_dialog.done(IDCANCEL);
        }
    }

    CExplorer1& View() { return m_dialog.Browser(); }

    // The pixel size of the text of a cell of the report's summary.
    int CellTextPixels() {
        const QTextBlock cell = View().document()->find("Down Payment:").block();
        EXPECT_TRUE(cell.isValid());
        return cell.charFormat().font().pixelSize();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        View().FinishLoading();
    }

    CReportDialog m_dialog;
};

TEST(ReportZoom, StepsAsABrowserDoesAndStopsAtTheEnds) {
    const struct {
        int from;
        int next;
        int previous;
    } cases[] = {
        {100, 110, 90}, {90, 100, 80}, {300, 300, 240},
        {30, 50, 30},   {95, 100, 90}, // between two steps: the neighbouring ones
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextZoomStep(c.from), c.next) << c.from;
        EXPECT_EQ(PreviousZoomStep(c.from), c.previous) << c.from;
    }
}

TEST(ReportZoom, ScalesTheFontSizesOfTheRulesAndNothingElse) {
    const struct {
        const char* rules;
        double scale;
        const char* scaled;
    } cases[] = {
        {"\ttd {\n\t\tfont-size : 12px; \n\t\tcolor : #000000; \n\t}", 1.5,
         "\ttd {\n\t\tfont-size : 18px; \n\t\tcolor : #000000; \n\t}"},
        {"h1{font-size:18PX}h2 { font-size: 14px; margin-top: 16px; }", 0.5,
         "h1{font-size:9PX}h2 { font-size: 7px; margin-top: 16px; }"},
        {"p { font-size: 10pt }", 1.2, "p { font-size: 12.00pt }"},
        {"p { font-size: .5px }", 1.0, "p { font-size: 1px }"},
        {"b { font-weight: bold; padding: 12px }", 2.0, "b { font-weight: bold; padding: 12px }"},
        {"", 2.0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaledFontSizes(c.rules, c.scale).toStdString(), c.scaled) << c.rules;
    }
}

// Ctrl+plus (as typed, as Ctrl+=, on the keypad) and Ctrl+minus zoom the
// text one step from wherever the focus is in the window; Ctrl+0 gives the
// size it opened at. The report's bytes never change.
TEST_F(OpenReportView, TheZoomKeysScaleTheTextAndCtrl0RestoresIt) {
    const std::string report = MortgageReport(false);
    Open(report);
    const int opened = CellTextPixels();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
    } cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 110},
        {Qt::Key_Equal, Qt::ControlModifier, 110},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 110},
        {Qt::Key_Minus, Qt::ControlModifier, 90},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        for (QWidget* focus : {static_cast<QWidget*>(&View()), FindControl(&m_dialog, IDOK)}) {
            focus->setFocus();
            Press(c.key, c.modifiers);
            EXPECT_EQ(View().ZoomPercent(), c.percent);
            const int zoomed = CellTextPixels();
            EXPECT_EQ(zoomed, qRound(opened * c.percent / 100.0));
            Press(Qt::Key_0);
            EXPECT_EQ(View().ZoomPercent(), kNoZoom);
            EXPECT_EQ(CellTextPixels(), opened);
        }
    }
    EXPECT_EQ(View().LoadedSource(), Bytes(report));
    EXPECT_EQ(m_dialog.Html(), report);
}

TEST_F(OpenReportView, TheZoomStopsAtItsLargestAndSmallestSteps) {
    Open(MortgageReport(false));
    View().setFocus();
    for (int i = 0; i < 20; ++i) {
        Press(Qt::Key_Plus);
    }
    EXPECT_EQ(View().ZoomPercent(), 300);
    for (int i = 0; i < 20; ++i) {
        Press(Qt::Key_Minus);
    }
    EXPECT_EQ(View().ZoomPercent(), 30);
    EXPECT_GE(CellTextPixels(), 1);
}

TEST_F(OpenReportView, CtrlWithTheWheelZoomsByNotches) {
    Open(MortgageReport(false));
    const auto turn = [this](int angle) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, View().viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View().viewport(), &wheel);
        View().FinishLoading();
    };
    turn(120);
    EXPECT_EQ(View().ZoomPercent(), 110);
    turn(60); // half a notch (a fine wheel): nothing yet
    EXPECT_EQ(View().ZoomPercent(), 110);
    turn(60);
    EXPECT_EQ(View().ZoomPercent(), 120);
    turn(-240);
    EXPECT_EQ(View().ZoomPercent(), 100);
}

// A long report zoomed keeps the row at the top of the view there, laid out
// at once or piece by piece from the event loop.
TEST_F(OpenReportView, ZoomingKeepsTheTextAtTheTopOfTheView) {
    Open(CLoanCalculator(250000.0, 8.0, 20, Weekly).BuildReport("$", true));
    const auto topBlock = [this] {
        const QPoint middleOfTheTop(View().viewport()->width() / 2, 0);
        return View().document()->findBlock(View().cursorForPosition(middleOfTheTop).position());
    };
    QScrollBar* bar = View().verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QTextBlock top = topBlock();
    ASSERT_GT(top.blockNumber(), 1000) << "scrolled into the schedule";
    View().setFocus();
    for (const bool fromTheEventLoop : {false, true}) {
        SCOPED_TRACE(fromTheEventLoop ? "piece by piece" : "at once");
        for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_0}) {
            QTest::keyClick(&View(), key, Qt::ControlModifier);
            EXPECT_TRUE(View().IsLoading());
            if (fromTheEventLoop) {
                ASSERT_TRUE(QTest::qWaitFor([this] { return !View().IsLoading(); }, 20000));
            } else {
                View().FinishLoading();
            }
            const QTextBlock after = topBlock();
            EXPECT_EQ(after.blockNumber(), top.blockNumber())
                << View().ZoomPercent() << "%: " << top.text().toStdString() << " became "
                << after.text().toStdString();
        }
    }
}

// The view opens with the report's text at the desktop's font size, small
// or large; a zoom step is a step from there.
TEST(ReportViewFont, OpensAtTheDesktopsFontSize) {
    const QFont desktop = QApplication::font();
    for (const int points : {9, 16}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        CExplorer1 view;
        ASSERT_TRUE(view.InitNew());
        ASSERT_TRUE(view.Load(Bytes(MortgageReport(false))));
        const QTextBlock cell = view.document()->find("Down Payment:").block();
        ASSERT_TRUE(cell.isValid());
        EXPECT_EQ(cell.charFormat().font().pixelSize(), QFontInfo(font).pixelSize());
    }
    QApplication::setFont(desktop);
}

// --- What a screen reader hears ---

TEST(ReadableDocumentText, GivesLineEndsForTheMarkersOfFramesAndParagraphs) {
    const QString text = QStringLiteral(u"a\uFDD0b\uFDD1c\u2029d\u2028e\u00A0f");
    EXPECT_EQ(ReadableDocumentText(text), QStringLiteral(u"a\nb\nc\nd\ne f"));
}

TEST_F(OpenReportView, IsHeardAsADocumentWhoseTextReadsAsTheScreenShowsIt) {
    const std::string report = MortgageReport(true);
    Open(report);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Document);
    EXPECT_EQ(view->text(QAccessible::Name), "Report");
    EXPECT_TRUE(view->state().readOnly);
    EXPECT_TRUE(view->state().multiLine);

    QAccessibleTextInterface* text = view->textInterface();
    ASSERT_NE(text, nullptr);
    const QString heard = text->text(0, text->characterCount());
    EXPECT_FALSE(heard.contains(QChar(0xFDD0)));
    EXPECT_FALSE(heard.contains(QChar(0xFDD1)));
    EXPECT_FALSE(heard.contains(QChar::ParagraphSeparator));
    // Offset for offset what the document holds, as its plain text gives it.
    EXPECT_EQ(heard, View().document()->toPlainText());
    // The report's bytes keep what they hold.
    EXPECT_EQ(View().LoadedSource(), Bytes(report));

    // Reading piece by piece: a short range, a line and a word.
    const int at = static_cast<int>(heard.indexOf("Down Payment:"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(text->text(at, at + 4), "Down");
    int start = 0;
    int end = 0;
    const QString line = text->textAtOffset(at + 2, QAccessible::LineBoundary, &start, &end);
    EXPECT_TRUE(line.startsWith("Down Payment:")) << line.toStdString();
    EXPECT_EQ(heard.mid(start, end - start), line);
    EXPECT_EQ(text->textAtOffset(at + 2, QAccessible::WordBoundary, &start, &end), "Down");
    EXPECT_EQ(start, at);
    const QString next = text->textAfterOffset(at + 2, QAccessible::WordBoundary, &start, &end);
    EXPECT_EQ(start, at + 4) << next.toStdString();
    EXPECT_EQ(text->textBeforeOffset(at + 6, QAccessible::WordBoundary, &start, &end), " ");

    // Where the text is on the screen, and back.
    const QRect rect = text->characterRect(at);
    EXPECT_FALSE(rect.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(QPoint(rect.left() + 1, rect.center().y())), at);
}

TEST_F(OpenReportView, TheSelectionIsTheViewsOwn) {
    Open(MortgageReport(false));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&View())->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 5, 12);
    EXPECT_EQ(View().textCursor().selectionStart(), 5);
    EXPECT_EQ(View().textCursor().selectionEnd(), 12);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(5, 12));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(20);
    EXPECT_EQ(text->cursorPosition(), 20);
}

// --- The tables, as a screen reader walks them ---

// A cell of a table of the report's source: its text as a browser shows it
// (tags dropped, spaces run together), where it starts and how wide it is.
struct SourceCell {
    std::string text;
    int column;
    int span;
    bool bold; // the whole cell is one <b>...</b>
};
using SourceTable = std::vector<std::vector<SourceCell>>;

std::string Shown(std::string html) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    html = std::regex_replace(html, std::regex("&nbsp;"), " ");
    html = std::regex_replace(html, std::regex("\\s+"), " ");
    const auto first = html.find_first_not_of(' ');
    const auto last = html.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : html.substr(first, last - first + 1);
}

// The tables of report, read from its text.
std::vector<SourceTable> SourceTables(const std::string& report) {
    std::vector<SourceTable> tables;
    const std::regex tableStart("<table[^>]*>");
    const std::regex row("<tr[^>]*>([\\s\\S]*?)</tr>");
    const std::regex cell("<td([^>]*)>([\\s\\S]*?)</td>");
    const std::regex span("colspan=\"(\\d+)\"");
    const std::regex bold("\\s*<b>[^<]*</b>\\s*");
    std::vector<std::size_t> starts;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), tableStart);
         it != std::sregex_iterator(); ++it) {
        starts.push_back(static_cast<std::size_t>(it->position()));
    }
    starts.push_back(report.size());
    for (std::size_t t = 0; t + 1 < starts.size(); ++t) {
        const std::string text = report.substr(starts[t], starts[t + 1] - starts[t]);
        SourceTable table;
        for (auto r = std::sregex_iterator(text.begin(), text.end(), row);
             r != std::sregex_iterator(); ++r) {
            const std::string cells = (*r)[1];
            std::vector<SourceCell> line;
            int column = 0;
            for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
                 c != std::sregex_iterator(); ++c) {
                std::smatch width;
                const std::string attributes = (*c)[1];
                const int columns =
                    std::regex_search(attributes, width, span) ? std::stoi(width[1].str()) : 1;
                const std::string inner = (*c)[2];
                line.push_back({Shown(inner), column, columns, std::regex_match(inner, bold)});
                column += columns;
            }
            table.push_back(line);
        }
        tables.push_back(table);
    }
    return tables;
}

// The children of the view that a screen reader hears as tables.
std::vector<QAccessibleInterface*> TablesOf(QAccessibleInterface* view) {
    std::vector<QAccessibleInterface*> tables;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        if (child != nullptr && child->role() == QAccessible::Table) {
            EXPECT_EQ(view->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), view);
            tables.push_back(child);
        }
    }
    return tables;
}

// Each table heard is the table of the source, cell for cell: its text, its
// place, its width, and the column titles above it (those of the nearest row
// of bold titles, repeated every year in the schedule) are what the source
// shows.
void ExpectTablesHeardAsWritten(QAccessibleInterface* view, const std::string& report) {
    const std::vector<SourceTable> source = SourceTables(report);
    const std::vector<QAccessibleInterface*> tables = TablesOf(view);
    ASSERT_EQ(tables.size(), source.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(t);
        QAccessibleTableInterface* table = tables[t]->tableInterface();
        ASSERT_NE(table, nullptr);
        const SourceTable& rows = source[t];
        ASSERT_EQ(table->rowCount(), static_cast<int>(rows.size()));
        ASSERT_EQ(table->columnCount(), rows.front().front().span);
        const std::vector<SourceCell>* titles = nullptr;
        int cells = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto& line = rows[static_cast<std::size_t>(r)];
            const bool titleRow =
                line.size() > 1 && std::all_of(line.begin(), line.end(), [](const SourceCell& c) {
                    return c.bold && c.span == 1;
                });
            for (const SourceCell& c : line) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c.column);
                QAccessibleInterface* heard = table->cellAt(r, c.column);
                ASSERT_NE(heard, nullptr);
                EXPECT_EQ(heard->text(QAccessible::Name).simplified().toStdString(), c.text);
                EXPECT_EQ(heard->role(), titleRow ? QAccessible::ColumnHeader : QAccessible::Cell);
                EXPECT_EQ(heard->parent(), tables[t]);
                EXPECT_EQ(tables[t]->child(tables[t]->indexOfChild(heard)), heard);
                QAccessibleTableCellInterface* place = heard->tableCellInterface();
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(place->rowIndex(), r);
                EXPECT_EQ(place->columnIndex(), c.column);
                EXPECT_EQ(place->columnExtent(), c.span);
                EXPECT_EQ(place->rowExtent(), 1);
                EXPECT_FALSE(place->isSelected());
                EXPECT_EQ(place->table(), tables[t]);
                // Covered columns are the same cell.
                EXPECT_EQ(table->cellAt(r, c.column + c.span - 1), heard);
                QStringList headers;
                for (QAccessibleInterface* header : place->columnHeaderCells()) {
                    headers.append(header->text(QAccessible::Name));
                }
                QStringList expected;
                if (titles != nullptr && !titleRow) {
                    for (int k = c.column; k < c.column + c.span; ++k) {
                        expected.append(QString::fromStdString((*titles)[k].text));
                    }
                }
                EXPECT_EQ(headers, expected);
                ++cells;
            }
            if (titleRow) {
                titles = &line;
            }
        }
        EXPECT_EQ(tables[t]->childCount(), cells);
    }
}

TEST_F(OpenReportView, ItsTablesAreHeardAsTablesOfCells) {
    const std::string report = MortgageReport(true);
    Open(report);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&View());
    ExpectTablesHeardAsWritten(view, report);

    // Counted apart from the report's text: the summary, then the schedule
    // with a row for each of 20 years of monthly payments, each year's column
    // titles and totals, and the totals of the whole.
    const std::vector<QAccessibleInterface*> tables = TablesOf(view);
    ASSERT_EQ(tables.size(), 2U);
    QAccessibleTableInterface* schedule = tables[1]->tableInterface();
    EXPECT_EQ(schedule->rowCount(), 240 + 20 * (1 + 2) + 2 + 1);
    const QStringList titles = {"Month", "Interest Paid", "Principal Paid", "Balance Outstanding"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(schedule->columnDescription(column), titles[column]);
    }
    EXPECT_TRUE(tables[0]->tableInterface()->columnDescription(0).isEmpty());
    // The last payment leaves nothing owed.
    const int lastPayment = schedule->rowCount() - 3;
    EXPECT_EQ(schedule->cellAt(lastPayment, 3)->text(QAccessible::Name), "$0.00");

    // Each cell once, asked for again or by its index: one id.
    QAccessibleInterface* cell = schedule->cellAt(120, 2);
    EXPECT_EQ(schedule->cellAt(120, 2), cell);
    EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(cell)), cell);

    // Where they are on the screen: the summary at the top of the view, its
    // cells where a pointer finds them; the schedule's end far below.
    const QRect shown(View().viewport()->mapToGlobal(QPoint(0, 0)), View().viewport()->size());
    const QRect summary = tables[0]->rect();
    EXPECT_FALSE(summary.isEmpty());
    EXPECT_TRUE(shown.contains(summary)) << summary.y() << " " << shown.y();
    QAccessibleInterface* downPayment = tables[0]->tableInterface()->cellAt(1, 0);
    ASSERT_EQ(downPayment->text(QAccessible::Name), "Down Payment:");
    const QRect at = downPayment->rect();
    EXPECT_TRUE(summary.contains(at));
    EXPECT_EQ(view->childAt(at.center().x(), at.center().y()), tables[0]);
    EXPECT_EQ(tables[0]->childAt(at.center().x(), at.center().y()), downPayment);
    QAccessibleInterface* last = schedule->cellAt(lastPayment, 3);
    EXPECT_TRUE(last->rect().isEmpty());
    EXPECT_TRUE(last->state().offscreen);
}

// The tables follow the document: another report (or the same at another
// zoom) gives new tables, and what was heard of the old ones is gone; a long
// schedule still arriving keeps its cells as it grows.
TEST_F(OpenReportView, ItsTablesFollowTheDocumentShown) {
    Open(MortgageReport(true));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&View());
    const auto idsOfTheSchedule = [view] {
        QAccessibleInterface* schedule = TablesOf(view).back();
        return std::pair(QAccessible::uniqueId(schedule),
                         QAccessible::uniqueId(schedule->tableInterface()->cellAt(5, 1)));
    };

    const auto [table, cell] = idsOfTheSchedule();
    View().ZoomIn();
    View().FinishLoading();
    EXPECT_EQ(QAccessible::accessibleInterface(table), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
    ExpectTablesHeardAsWritten(view, MortgageReport(true));

    const auto [zoomedTable, zoomedCell] = idsOfTheSchedule();
    const std::string loan = CLoanCalculator(250000.0, 8.0, 20, Weekly).BuildReport("$", true);
    ASSERT_TRUE(View().InitNew());
    ASSERT_TRUE(View().Load(Bytes(loan)));
    EXPECT_EQ(QAccessible::accessibleInterface(zoomedTable), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(zoomedCell), nullptr);
    ASSERT_TRUE(View().IsLoading());
    const auto [arriving, early] = idsOfTheSchedule();
    const int rowsSoFar =
        static_cast<QAccessibleInterface*>(QAccessible::accessibleInterface(arriving))
            ->tableInterface()
            ->rowCount();
    View().FinishLoading();
    QAccessibleInterface* grown = QAccessible::accessibleInterface(arriving);
    ASSERT_NE(grown, nullptr);
    EXPECT_GT(grown->tableInterface()->rowCount(), rowsSoFar);
    EXPECT_EQ(grown->tableInterface()->cellAt(5, 1), QAccessible::accessibleInterface(early));
    ExpectTablesHeardAsWritten(view, loan);
}

TEST(ReportViewTables, GoWithTheView) {
    auto view = std::make_unique<CExplorer1>();
    ASSERT_TRUE(view->InitNew());
    ASSERT_TRUE(view->Load(Bytes(MortgageReport(true))));
    view->FinishLoading();
    QAccessibleInterface* schedule =
        TablesOf(QAccessible::queryAccessibleInterface(view.get())).back();
    const QAccessible::Id table = QAccessible::uniqueId(schedule);
    const QAccessible::Id cell = QAccessible::uniqueId(schedule->tableInterface()->cellAt(3, 0));
    view.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(table), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
}

} // namespace
