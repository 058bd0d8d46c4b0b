// The report view as a reader meets it: zoomed with the browser's keys, at
// the desktop's font size when it opens, and heard by a screen reader as a
// document whose text reads as the screen shows it, while the report's bytes
// stay what the report code made.

#include <cstdlib>
#include <string>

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
#include "ui/report_dialog.h"
#include "ui/report_view_accessible.h"
#include "ui/report_zoom.h"

namespace {

// A report window open on report, active, its whole report laid out.
class OpenReportView : public testing::Test {
protected:
    void Open(const std::string& report) {
        m_dialog.m_strHtml = report;
        bool seen = false;
        ModalDialogGuard::Expect([&seen](QWidget*) { seen = true; });
        m_dialog.OpenWithoutWaiting();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return seen && m_dialog.m_browser.HasLoadedDocument(); }));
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

    CExplorer1& View() { return m_dialog.m_browser; }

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
    EXPECT_EQ(m_dialog.m_strHtml, report);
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

} // namespace
