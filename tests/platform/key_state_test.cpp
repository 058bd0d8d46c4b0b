#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/key_state.h"

namespace {

constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kShiftR = 0xffe2;
constexpr std::uint32_t kControlL = 0xffe3;
constexpr std::uint32_t kControlR = 0xffe4;
constexpr std::uint32_t kAltL = 0xffe9;
constexpr std::uint32_t kAltR = 0xffea;
constexpr std::uint32_t kAltGr = 0xfe03;

// As the window system reports them: a modifier key's own modifier is in the
// state of its release, not of its press (Qt then reports the state after).
void SendKey(QWidget* target, QEvent::Type type, int qtKey, std::uint32_t keySymbol) {
    Qt::KeyboardModifiers before = Qt::NoModifier;
    if (type == QEvent::KeyRelease) {
        before = qtKey == Qt::Key_Control ? Qt::ControlModifier
                 : qtKey == Qt::Key_Shift ? Qt::ShiftModifier
                                          : Qt::AltModifier;
    }
    QKeyEvent event(type, qtKey, before, 0, keySymbol, 0);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(KeyState, KeySymbolsMapToTheirSide) {
    struct Case {
        std::uint32_t keySymbol;
        std::uint32_t flag;
    };
    const Case cases[] = {
        {kControlL, KeyFlag::LeftCtrl},
        {kControlR, KeyFlag::RightCtrl},
        {kShiftL, KeyFlag::LeftShift},
        {kShiftR, KeyFlag::RightShift},
        {kAltL, KeyFlag::LeftAlt},
        {kAltR, KeyFlag::RightAlt},
        {kAltGr, KeyFlag::RightAlt},
        {'a', 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SideFlagForKeySymbol(c.keySymbol), c.flag) << std::hex << c.keySymbol;
    }
}

TEST(KeyState, FollowsPressesAndReleasesPerSide) {
    TrackModifierKeys();
    QWidget window;

    SendKey(&window, QEvent::KeyPress, Qt::Key_Control, kControlR);
    SendKey(&window, QEvent::KeyPress, Qt::Key_Shift, kShiftL);
    EXPECT_EQ(KeyStateSnapshot(),
              KeyFlag::RightCtrl | KeyFlag::Ctrl | KeyFlag::LeftShift | KeyFlag::Shift);

    SendKey(&window, QEvent::KeyRelease, Qt::Key_Control, kControlR);
    SendKey(&window, QEvent::KeyPress, Qt::Key_Alt, kAltL);
    EXPECT_EQ(KeyStateSnapshot(),
              KeyFlag::LeftShift | KeyFlag::Shift | KeyFlag::LeftAlt | KeyFlag::Alt);

    // Losing the application's focus forgets the sides: their releases go elsewhere.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    const std::uint32_t sides = KeyFlag::LeftCtrl | KeyFlag::RightCtrl | KeyFlag::LeftShift |
                                KeyFlag::RightShift | KeyFlag::LeftAlt | KeyFlag::RightAlt;
    EXPECT_EQ(KeyStateSnapshot() & sides, 0u);

    // Qt takes the modifier state of the offscreen platform from the last key
    // press it saw: a plain key resets it.
    SendKey(&window, QEvent::KeyPress, Qt::Key_A, 'a');
    EXPECT_EQ(KeyStateSnapshot(), 0u);
}
