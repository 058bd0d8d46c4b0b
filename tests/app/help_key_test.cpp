// F1 in every window of the application opens the user guide at the part
// about that window, as the reader would look for it.

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "app_test_fixture.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/help_window.h"
#include "ui/planner/planner_window.h"

namespace {

class HelpKeyTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (HelpWindow* help = HelpWindow::Open()) {
            help->close();
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return HelpWindow::Open() == nullptr; }));
        MainWindowTest::TearDown();
    }

    // Presses F1 in window and returns the heading at the top of the guide
    // then shown (the first heading in view).
    QString HeadingShownAfterF1(QWidget* window) {
        if (HelpWindow* open = HelpWindow::Open()) {
            open->close();
            EXPECT_TRUE(QTest::qWaitFor([] { return HelpWindow::Open() == nullptr; }));
        }
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        HelpWindow* help = HelpWindow::Open();
        if (help == nullptr) {
            return QString();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        QTextBrowser* browser = help->Browser();
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() == 2 &&
                browser->viewport()->rect().contains(
                    browser->cursorRect(QTextCursor(block)).center())) {
                return block.text();
            }
        }
        return QString();
    }
};

TEST_F(HelpKeyTest, F1OpensTheGuideAtThePartAboutTheWindow) {
    Show(&m_window.m_pageLoan);
    EXPECT_EQ(HeadingShownAfterF1(&m_window), "The Loan page");
    Show(&m_window.m_pageMortgage);
    EXPECT_EQ(HeadingShownAfterF1(&m_window), "The Mortgage page");

    m_window.OnToolsPlanner();
    ASSERT_NE(m_window.m_pPlanner, nullptr);
    EXPECT_EQ(HeadingShownAfterF1(m_window.m_pPlanner), "The repayment planner");
    m_window.m_pPlanner->close();

    m_window.OnToolsCompareDeals();
    ASSERT_NE(m_window.m_pDeals, nullptr);
    EXPECT_EQ(HeadingShownAfterF1(m_window.m_pDeals), "Comparing deals");
    m_window.m_pDeals->close();
}

// The report window is modal: F1 there opens the guide at its part, owned by
// it so that it takes input while the report stays open.
TEST_F(HelpKeyTest, F1InTheReportWindowOpensTheGuideOverIt) {
    QString heading;
    bool ownedByTheReport = false;
    bool reportStillOpen = false;
    ModalDialogGuard::Expect([&](QWidget* dialog) {
        // A dialog that was shown gets the activation only through the window
        // system, which the offscreen platform does not have.
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
        heading = HeadingShownAfterF1(dialog);
        if (HelpWindow* help = HelpWindow::Open()) {
            ownedByTheReport = help->parentWidget() == dialog;
            help->close();
        }
        reportStillOpen = dialog->isVisible();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Press(&m_window.m_pageMortgage);
    EXPECT_EQ(heading, "The report window");
    EXPECT_TRUE(ownedByTheReport);
    EXPECT_TRUE(reportStillOpen);
}

} // namespace
