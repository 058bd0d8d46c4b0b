// The user guide as a reader meets it: F1 opens it at the part about the
// window it was pressed in, one guide window at a time, closed by its keys.

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "ui/help_window.h"

namespace {

class HelpWindowTest : public testing::Test {
protected:
    void TearDown() override {
        if (HelpWindow* open = HelpWindow::Open()) {
            open->close();
        }
        // A guide window left open would be the next test's.
        EXPECT_TRUE(QTest::qWaitFor([] { return HelpWindow::Open() == nullptr; }));
    }

    // A window of the application with F1 bound to section, shown and active.
    QWidget& WindowWithHelpKey(const QString& section) {
        m_window.resize(300, 200);
        AddHelpKey(&m_window, section);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
        return m_window;
    }

    QWidget m_window;
};

TEST_F(HelpWindowTest, TheGuideHasEveryPartWithItsExample) {
    HelpWindow* help = HelpWindow::Show();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Quillfen Help");
    const QString text = help->Browser()->toPlainText();
    for (const char* heading :
         {"The Mortgage page", "The Loan page", "The report window", "The repayment planner",
          "Comparing deals", "Keys", "The command line"}) {
        EXPECT_TRUE(text.contains(heading)) << heading;
    }
    EXPECT_EQ(text.count("Worked example."), 4);
    // The pound signs of the planner's example, not entity text or '?'.
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u00a337,457.60"))) << text.toStdString();
}

// F1 shows the part about the window: the guide is scrolled to it, so a late
// part of the guide moves the view further than an early one.
TEST_F(HelpWindowTest, F1OpensThePartAboutTheWindow) {
    struct Case {
        const char* section;
        const char* heading;
    };
    int previous = -1;
    for (const Case& c :
         {Case{"mortgage", "The Mortgage page"}, Case{"planner", "The repayment planner"},
          Case{"command-line", "The command line"}}) {
        SCOPED_TRACE(c.section);
        QWidget& window = WindowWithHelpKey(c.section);
        QTest::keyClick(&window, Qt::Key_F1);
        HelpWindow* help = HelpWindow::Open();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        QTextBrowser* browser = help->Browser();
        const QTextCursor found =
            browser->document()->find(c.heading, 0, QTextDocument::FindCaseSensitively);
        ASSERT_FALSE(found.isNull());
        const QRect where = browser->cursorRect(found);
        EXPECT_TRUE(browser->viewport()->rect().intersects(where)) << where.y();
        const int scrolled = browser->verticalScrollBar()->value();
        EXPECT_GT(scrolled, previous);
        previous = scrolled;
        // The next F1 comes from a fresh window, its key bound anew.
        for (QAction* action : m_window.actions()) {
            m_window.removeAction(action);
        }
    }
}

TEST_F(HelpWindowTest, OneGuideWindowWhichItsKeysClose) {
    HelpWindow* first = HelpWindow::Show(QStringLiteral("loan"));
    HelpWindow* second = HelpWindow::Show(QStringLiteral("deals"));
    EXPECT_EQ(first, second);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        HelpWindow* help = HelpWindow::Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help->Browser(), keys);
        EXPECT_TRUE(QTest::qWaitFor([] { return HelpWindow::Open() == nullptr; }));
    }
}

// Notes whether the guide's window was ever blocked by a modal window.
class BlockedWatch : public QObject {
public:
    bool blocked = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked && qobject_cast<HelpWindow*>(watched)) {
            blocked = true;
        }
        return false;
    }
};

// From a modal window (the report window), the guide takes the keyboard: a
// window the modal one blocks could not be read or scrolled by keys.
TEST_F(HelpWindowTest, OpensUsableOverAModalWindow) {
    BlockedWatch watch;
    qApp->installEventFilter(&watch);
    QDialog report;
    AddHelpKey(&report, QStringLiteral("report"));
    bool helped = false;
    ModalDialogGuard::Expect([&helped](QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClick(modal, Qt::Key_F1);
        HelpWindow* help = HelpWindow::Open();
        ASSERT_NE(help, nullptr);
        helped = QTest::qWaitFor([help] { return QApplication::activeWindow() == help; });
        EXPECT_EQ(QApplication::focusWidget(), help->Browser());
        modal->close();
    });
    report.exec();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(helped);
    EXPECT_FALSE(watch.blocked);
}

} // namespace
