// Entry point of every widget test program: the offscreen platform, so tests
// run without a display and never show a window, one QApplication, and
// settings of the program's own, empty at the start of every test.

#include <QApplication>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "temporary_settings.h"

namespace {

// What every test starts from, and what it must not leave behind.
class EachTestListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        TemporarySettings::Clear();
        ModalDialogGuard::BeginTest();
    }
    void OnTestEnd(const testing::TestInfo&) override { ModalDialogGuard::EndTest(); }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillfen");
    QApplication::setOrganizationName("Quillfen");
    const TemporarySettings settings;
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestListener);
    return RUN_ALL_TESTS();
}
