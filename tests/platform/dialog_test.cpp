#include <QDialog>
#include <gtest/gtest.h>

#include "modal_dialog_guard.h"
#include "platform/dialog.h"
#include "platform/standard_ids.h"

namespace {

// A window whose openings succeed or fail as the test says, counting what
// the base asked of it.
class CountingDialog : public CDialog {
public:
    bool ready = true;
    int prepared = 0;
    int initialised = 0;

protected:
    bool PrepareWindow() override {
        ++prepared;
        return ready;
    }
    void OnInitDialog() override { ++initialised; }
};

void ExpectModalClosedWith(int result) {
    ModalDialogGuard::Expect([result](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->done(result);
    });
}

} // namespace

// A window that cannot open shows nothing (the guard fails on any modal
// window) and leaves its filling for an opening that succeeds.
TEST(Dialog, AFailedPreparationOpensNothingAndDoesNotInitialise) {
    CountingDialog dialog;
    dialog.ready = false;
    EXPECT_EQ(dialog.DoModal(), CDialog::kNotOpened);
    dialog.OpenWithoutWaiting();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.prepared, 2);
    EXPECT_EQ(dialog.initialised, 0);

    dialog.ready = true;
    ExpectModalClosedWith(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.initialised, 1);
}

// Every opening prepares the window; only the first fills it, whichever way
// it opens. (The guard meets each window once, so it runs modally once.)
TEST(Dialog, EachOpeningPreparesAndOnlyTheFirstInitialises) {
    CountingDialog dialog;
    dialog.OpenWithoutWaiting();
    EXPECT_TRUE(dialog.isVisible());
    dialog.done(IDCANCEL);
    EXPECT_FALSE(dialog.isVisible());

    ExpectModalClosedWith(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    dialog.OpenWithoutWaiting();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.prepared, 3);
    EXPECT_EQ(dialog.initialised, 1);
}
