// Entry point of every widget test program: the offscreen platform, so tests
// run without a display and never show a window, one QApplication, and
// settings of the program's own, empty at the start of every test.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "temporary_settings.h"

namespace {

// A key click whose window went away before its release (a shortcut that
// closed it, say) leaves the modifier held for the whole program: a later
// click would arrive with Ctrl and select rows instead of one. Release them.
void ReleaseHeldModifiers() {
    if (QGuiApplication::keyboardModifiers() == Qt::NoModifier) {
        return;
    }
    QWidget sink;
    for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta}) {
        QTest::keyRelease(&sink, key, Qt::NoModifier);
    }
}

// What every test starts from, and what it must not leave behind.
class EachTestListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        TemporarySettings::Clear();
        ModalDialogGuard::BeginTest();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        ModalDialogGuard::EndTest();
        ReleaseHeldModifiers();
    }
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
