#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"

TEST(MessageBox, ErrorBoxHasStopIconOkAndTheApplicationNameAsCaption) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    int buttons = 0;
    ModalDialogGuard::Expect([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        caption = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ShowErrorBox(nullptr, "Access to /x was denied."), IDOK);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(caption, "Quillfen");
    EXPECT_EQ(text, "Access to /x was denied.");
    EXPECT_EQ(buttons, 1);
}

TEST(MessageBox, ValidationBoxUsesTheExclamationIcon) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalDialogGuard::Expect([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        box->accept();
    });
    ShowMessageBox(nullptr, "Please enter a number.", MessageIcon::Exclamation);
    EXPECT_EQ(icon, QMessageBox::Warning);
}
