#pragma once

#include <cstdint>

class QKeyEvent;

// Which modifier keys are down, with left and right keys told apart.
//
// Qt reports modifiers without their side, so the side is learnt from the key
// events themselves: their native key symbol (on X11 and Wayland the keysym,
// e.g. Control_L or Control_R) says which physical key went down or up. The
// application only sees the key events of its own windows while it has the
// keyboard focus, so:
//   - a modifier already held when the application got the focus shows in the
//     "either" bits (asked from the window system) but in neither side bit;
//   - releases that happen while another application has the focus are not
//     seen; the sides are forgotten when the application becomes inactive.
namespace KeyFlag {
constexpr std::uint32_t RightCtrl = 1u << 0;
constexpr std::uint32_t LeftCtrl = 1u << 1;
constexpr std::uint32_t RightShift = 1u << 2;
constexpr std::uint32_t LeftShift = 1u << 3;
constexpr std::uint32_t RightAlt = 1u << 4;
constexpr std::uint32_t LeftAlt = 1u << 5;
constexpr std::uint32_t Ctrl = 1u << 6;
constexpr std::uint32_t Shift = 1u << 7;
constexpr std::uint32_t Alt = 1u << 8;
} // namespace KeyFlag

// Starts following the application's key events (idempotent). Needs the
// QApplication; the earlier it runs, the fewer key presses are missed.
void TrackModifierKeys();

// The key flags of the moment: the side bits as followed from key events, the
// either bits from those and from the window system's modifier state.
std::uint32_t KeyStateSnapshot();

// The side bit a native key symbol stands for, or 0 for any other key.
std::uint32_t SideFlagForKeySymbol(std::uint32_t keySymbol);
