// Entry point of every widget test program: the offscreen platform, so tests
// run without a display and never show a window, and one QApplication.

#include <QApplication>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"

namespace {

class ModalDialogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ModalDialogGuard::BeginTest(); }
    void OnTestEnd(const testing::TestInfo&) override { ModalDialogGuard::EndTest(); }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillfen");
    testing::UnitTest::GetInstance()->listeners().Append(new ModalDialogListener);
    return RUN_ALL_TESTS();
}
