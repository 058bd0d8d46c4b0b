#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/control_id.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"

TEST(DialogUnits, ConvertWithQuarterAndEighthOfTheBaseUnitsRounded) {
    const DialogUnits units(7, 15);
    EXPECT_EQ(units.ToPixelsX(4), 7);
    EXPECT_EQ(units.ToPixelsY(8), 15);
    EXPECT_EQ(units.ToPixelsX(6), 11); // 10.5 rounds up
    EXPECT_EQ(units.ToPixelsY(7), 13); // 13.125
    EXPECT_EQ(units.ToPixels(QRect(7, 7, 334, 132)), QRect(12, 13, 585, 248));
}

TEST(DialogUnits, FollowTheFontSize) {
    QFont small = QApplication::font();
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    const DialogUnits a(small);
    const DialogUnits b(large);
    EXPECT_GT(a.BaseX(), 0);
    EXPECT_GT(b.BaseX(), a.BaseX());
    EXPECT_GT(b.BaseY(), a.BaseY());
}

namespace {

const DialogTemplate& SampleTemplate() {
    static const DialogTemplate sample{
        900,
        "Sample",
        QSize(200, 100),
        DialogStyle::SystemMenu | DialogStyle::Resizable | DialogStyle::MaximizeBox,
        {
            {1,
             ControlClass::Button,
             {},
             "Close",
             QRect(140, 80, 50, 14),
             ControlStyle::TabStop | ControlStyle::DefaultButton},
            {500, ControlClass::Custom, "Thing", {}, QRect(5, 5, 190, 60), ControlStyle::TabStop},
            {501, ControlClass::Static, {}, "Label", QRect(5, 80, 40, 8), 0},
            {502, ControlClass::Button, {}, "Other", QRect(80, 80, 50, 14), ControlStyle::TabStop},
        },
    };
    return sample;
}

QWidget* MakeThing(const ControlTemplate& control, QWidget* parent) {
    return control.customClass == "Thing" ? new QWidget(parent) : nullptr;
}

} // namespace

TEST(DialogTemplate, BuildsControlsWithIdsPlacesAndTabOrderOfTheTemplate) {
    QDialog dialog;
    ASSERT_TRUE(BuildDialogFromTemplate(&dialog, SampleTemplate(), MakeThing));
    const DialogUnits units(dialog.font());

    EXPECT_EQ(dialog.windowTitle(), "Sample");
    EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(200), units.ToPixelsY(100)));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* close = qobject_cast<QPushButton*>(FindControl(&dialog, 1));
    QWidget* thing = FindControl(&dialog, 500);
    auto* label = qobject_cast<QLabel*>(FindControl(&dialog, 501));
    auto* other = qobject_cast<QPushButton*>(FindControl(&dialog, 502));
    ASSERT_TRUE(close && thing && label && other);
    EXPECT_TRUE(close->isDefault());
    EXPECT_FALSE(other->isDefault());
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(thing->geometry(), units.ToPixels(QRect(5, 5, 190, 60)));
    EXPECT_EQ(close->geometry(), units.ToPixels(QRect(140, 80, 50, 14)));

    // Tab order is template order; the label is not a tab stop.
    EXPECT_EQ(close->nextInFocusChain(), thing);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(thing->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST(DialogTemplate, FailsWithoutCreatingAnythingWhenACustomControlCannotBeMade) {
    QDialog dialog;
    EXPECT_FALSE(BuildDialogFromTemplate(&dialog, SampleTemplate()));
    EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
}

TEST(DialogTemplate, LeavesTheFactorysControlsToItsCallerWhenALaterOneCannotBeMade) {
    static const DialogTemplate twoCustom{
        902,
        "Two",
        QSize(100, 60),
        0,
        {
            {1, ControlClass::Button, {}, "Close", QRect(40, 40, 50, 14), ControlStyle::TabStop},
            {500, ControlClass::Custom, "Thing", {}, QRect(5, 5, 90, 20), ControlStyle::TabStop},
            {503, ControlClass::Custom, "Unknown", {}, QRect(5, 25, 90, 10), 0},
        },
    };
    // A member of the window, as a report window's browser is: deleting it
    // here would free memory the window's own destructor frees again.
    struct Window : QDialog {
        QWidget thing;
    } window;
    const auto asMember = [&](const ControlTemplate& control, QWidget* parent) -> QWidget* {
        if (control.customClass != "Thing") {
            return nullptr;
        }
        window.thing.setParent(parent);
        return &window.thing;
    };
    EXPECT_FALSE(BuildDialogFromTemplate(&window, twoCustom, asMember));
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), 0);
    EXPECT_EQ(window.thing.parentWidget(), &window);
}

TEST(DialogTemplate, ControlsOfAPageStayReachableOverTheirGroupBox) {
    static const DialogTemplate page{
        901,
        "Page",
        QSize(120, 80),
        0,
        {
            {1004, ControlClass::Edit, {}, {}, QRect(60, 20, 40, 12), ControlStyle::TabStop},
            {1019, ControlClass::ComboBox, {}, {}, QRect(60, 40, 40, 54), ControlStyle::TabStop},
            {-1, ControlClass::GroupBox, {}, "Information", QRect(0, 5, 115, 70), 0},
        },
    };
    QWidget window;
    ASSERT_TRUE(BuildControlsFromTemplate(&window, page));
    const DialogUnits units(window.font());
    QWidget* edit = FindControl(&window, 1004);
    QWidget* list = FindControl(&window, 1019);
    // The group box comes later in the template but must not cover the edit.
    EXPECT_EQ(window.childAt(edit->geometry().center()), edit);
    // A closed drop-down list is as high as its font needs, not its list.
    EXPECT_LT(list->height(), units.ToPixelsY(54));
    EXPECT_EQ(window.windowTitle(), ""); // a page keeps no caption of its own
}
