#pragma once

#include <functional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/calculator_dlg.h"
#include "modal_dialog_guard.h"
#include "platform/control_id.h"
#include "platform/standard_ids.h"
#include "report/report_text.h"
#include "ui/report_dialog.h"

// The main window opened as the user sees it, with helpers to type into a
// page's fields, press "Calculate", and answer what opens.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_window.OpenWithoutWaiting();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QWidget* Control(QWidget* page, int id) { return FindControl(page, id); }
    QLineEdit* Edit(QWidget* page, int id) { return qobject_cast<QLineEdit*>(Control(page, id)); }
    QComboBox* List(QWidget* page, int id) { return qobject_cast<QComboBox*>(Control(page, id)); }
    QCheckBox* Box(QWidget* page, int id) { return qobject_cast<QCheckBox*>(Control(page, id)); }

    void Show(QWidget* page) { m_window.m_sheet->setCurrentWidget(page); }

    void Type(QWidget* page, int id, const QString& text) { Edit(page, id)->setText(text); }

    // What a message box said, and how.
    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // Runs action and answers the one message box it must open.
    Message ExpectingMessage(const std::function<void()>& action) {
        Message seen;
        ModalDialogGuard::Expect([&seen](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
            seen = {box->windowTitle(), box->text(), box->icon()};
            box->accept();
        });
        action();
        return seen;
    }

    // Presses "Calculate" and answers the one message box that must open.
    Message CalculateExpectingMessage(QWidget* page) {
        return ExpectingMessage([this, page] { Press(page); });
    }

    // Presses "Calculate" and closes the report window that must open,
    // returning the report it was given.
    std::string CalculateExpectingReport(QWidget* page) {
        std::string report;
        bool opened = false;
        ModalDialogGuard::Expect([&](QWidget* dialog) {
            auto* reportWindow = qobject_cast<CReportDialog*>(dialog);
            ASSERT_NE(reportWindow, nullptr) << dialog->metaObject()->className();
            opened = true;
            report = reportWindow->Html();
            // The window also has the calculation behind the report (for
            // its PDF title and its CSV): the same payment.
            ASSERT_TRUE(reportWindow->Plan().has_value());
            EXPECT_NE(report.find(FormatFixed2(reportWindow->Plan()->payment)), std::string::npos);
            // The main window takes no input while the report is open.
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            reportWindow->reject();
        });
        Press(page);
        EXPECT_TRUE(opened);
        return report;
    }

    void Press(QWidget* page) {
        auto* calculate = qobject_cast<QPushButton*>(Control(page, IDOK));
        ASSERT_NE(calculate, nullptr);
        calculate->click();
    }

    CCalculatorDlg m_window;
};

// Waits until planner has computed its latest inputs and shown the result,
// or named what was refused.
inline bool WaitForPlannerResult(const PlannerWindow* planner) {
    return QTest::qWaitFor(
        [planner] {
            return !planner->IsBusy() &&
                   (planner->Result() != nullptr || !planner->InputProblem().isEmpty());
        },
        10000);
}
