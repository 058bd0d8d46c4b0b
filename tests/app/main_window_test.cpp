#include <QMenuBar>
#include <QSignalSpy>

#include "app_test_fixture.h"
#include "quillfen_version.h"
#include "res/page_templates.h"
#include "ui/link_address.h"

namespace {

TEST_F(MainWindowTest, OpensWithTheMortgageTabInFrontAndBothPagesReady) {
    EXPECT_EQ(m_window.windowTitle(), "Pellmark's Loan & Mortgage Calculator UK");
    ASSERT_EQ(m_window.m_sheet->count(), 2);
    // The words shown; the underlined letter is the keyboard tests'.
    EXPECT_EQ(m_window.m_sheet->tabText(0).remove('&'), "Mortgage");
    EXPECT_EQ(m_window.m_sheet->tabText(1).remove('&'), "Loan");
    EXPECT_EQ(m_window.m_sheet->currentWidget(), &m_window.m_pageMortgage);
    EXPECT_TRUE(m_window.m_pageLoan.IsCreated());
    EXPECT_EQ(List(&m_window.m_pageLoan, IDC_PERIODICITY)->currentText(), "Monthly");
}

TEST_F(MainWindowTest, FixedSizeWithAMinimiseButtonAndNoMaximise) {
    EXPECT_EQ(m_window.minimumSize(), m_window.maximumSize());
    const Qt::WindowFlags flags = m_window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(m_window.windowIcon().isNull());
}

TEST_F(MainWindowTest, PagesShareOneRectangleBelowTheTabs) {
    QTabWidget* sheet = m_window.m_sheet;
    for (QWidget* page : {static_cast<QWidget*>(&m_window.m_pageMortgage),
                          static_cast<QWidget*>(&m_window.m_pageLoan)}) {
        Show(page);
        // The whole page area of the sheet: no strip of it left empty.
        EXPECT_EQ(page->geometry(), page->parentWidget()->rect());
        const QPoint topLeft = page->mapTo(sheet, QPoint(0, 0));
        EXPECT_GE(topLeft.y(), sheet->tabBar()->geometry().bottom());
        EXPECT_LE(topLeft.y(), sheet->tabBar()->geometry().bottom() + 5);
    }
}

QMenuBar* MenuBar(QWidget* window) {
    return window->findChild<QMenuBar*>();
}

TEST_F(MainWindowTest, MenusAreFileToolsHelp) {
    ASSERT_EQ(m_window.findChildren<QMenuBar*>().size(), 1);
    QStringList top;
    for (QAction* menu : MenuBar(&m_window)->actions()) {
        top << menu->text();
    }
    EXPECT_EQ(top, QStringList({"&File", "&Tools", "&Help"}));

    const auto file = MenuBar(&m_window)->actions().front()->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text(), "&Reset to defaults");
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_EQ(file[2]->text(), "E&xit");
    EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    const auto help = MenuBar(&m_window)->actions().back()->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->text(), "Quillfen &Help");
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(help[1]->text(), "&About Quillfen...");
}

TEST_F(MainWindowTest, AboutTellsVersionPurposeSiteAndLicence) {
    QString title;
    QString text;
    ModalDialogGuard::Expect([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    MenuBar(&m_window)->actions().back()->menu()->actions().back()->trigger();
    EXPECT_EQ(title, "About Quillfen");
    for (const QString& part :
         {QStringLiteral("Quillfen " QUILLFEN_VERSION),
          QStringLiteral("Works out the repayments of a loan or a home mortgage."),
          QString::fromStdString(LinkAddress("")), QStringLiteral("Licence: ")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    EXPECT_TRUE(m_window.isVisible());
}

// Esc anywhere in the window leaves it open with what was typed; Ctrl+Q
// ends it as File > Exit does.
TEST_F(MainWindowTest, EscapeKeepsTheWindowAndCtrlQEndsIt) {
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QSignalSpy finished(&m_window, &QDialog::finished);
    QLineEdit* price = Edit(&m_window.m_pageMortgage, IDC_SALE_PRICE);
    price->setFocus();
    price->setText("123");
    QTest::keyClick(price, Qt::Key_Escape);
    QTest::keyClick(m_window.m_sheet->tabBar(), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(price->text(), "123");

    QTest::keyClick(price, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(m_window.isVisible());
}

// Exit and the close box end the application at once: no field is read, so
// a field that would fail raises no message (the guard fails on any).
TEST_F(MainWindowTest, ExitAndCloseEndWithoutValidating) {
    Type(&m_window.m_pageMortgage, IDC_SALE_PRICE, "abc");
    QSignalSpy finished(&m_window, &QDialog::finished);
    MenuBar(&m_window)->actions().front()->menu()->actions().back()->trigger(); // Exit
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(m_window.isVisible());

    CCalculatorDlg second;
    second.OpenWithoutWaiting();
    Type(&second.m_pageLoan, IDC_YEARS, "");
    QSignalSpy closed(&second, &QDialog::finished);
    second.close();
    EXPECT_EQ(closed.count(), 1);
}

// The template's order, but "Show amortization", above "Calculate", before it.
TEST_F(MainWindowTest, TabMovesThroughThePageInTemplateOrder) {
    Edit(&m_window.m_pageMortgage, IDC_SALE_PRICE)->setFocus();
    const int expected[] = {IDC_PERCENT_DOWN,      IDC_YEARS, IDC_RATE, IDC_CURRENCY,
                            IDC_SHOW_AMORTIZATION, IDOK};
    for (int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ControlId(QApplication::focusWidget()), id);
    }
}

TEST_F(MainWindowTest, EnterInAFieldPressesCalculate) {
    QLineEdit* rate = Edit(&m_window.m_pageMortgage, IDC_RATE);
    rate->setFocus();
    bool opened = false;
    ModalDialogGuard::Expect([&opened](QWidget* dialog) {
        opened = qobject_cast<CReportDialog*>(dialog) != nullptr;
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::keyClick(rate, Qt::Key_Return);
    EXPECT_TRUE(opened);
}

} // namespace
