// The widget fixture itself: what one test leaves behind never reaches the
// next. The cases run in the order written, in one program.

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A modifier pressed and never released, as when a shortcut closes the
// window its key release was meant for.
TEST(WidgetFixture, AModifierATestLeavesHeld) {
    QWidget window;
    QTest::keyPress(&window, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(&window, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
}

TEST(WidgetFixture, IsReleasedBeforeTheNextTest) {
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
}

} // namespace
