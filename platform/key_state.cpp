#include "platform/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// X keysyms, which are also what Qt reports as native virtual keys on Wayland.
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kShiftR = 0xffe2;
constexpr std::uint32_t kControlL = 0xffe3;
constexpr std::uint32_t kControlR = 0xffe4;
constexpr std::uint32_t kAltL = 0xffe9;
constexpr std::uint32_t kAltR = 0xffea;
constexpr std::uint32_t kMetaL = 0xffe7; // Alt_L with Shift held on many layouts
constexpr std::uint32_t kMetaR = 0xffe8;
constexpr std::uint32_t kIsoLevel3Shift = 0xfe03; // AltGr: the right Alt key on most layouts

std::uint32_t g_sidesDown = 0;

class ModifierKeyTracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const std::uint32_t side = SideFlagForKeySymbol(key->nativeVirtualKey());
            if (side != 0) {
                if (event->type() == QEvent::KeyPress) {
                    g_sidesDown |= side;
                } else {
                    g_sidesDown &= ~side;
                }
            }
            break;
        }
        case QEvent::ApplicationStateChange:
            // Keys released while another application has the focus are
            // never seen here: forget the sides rather than keep stale ones.
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                Qt::ApplicationActive) {
                g_sidesDown = 0;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::uint32_t SideFlagForKeySymbol(std::uint32_t keySymbol) {
    switch (keySymbol) {
    case kControlL:
        return KeyFlag::LeftCtrl;
    case kControlR:
        return KeyFlag::RightCtrl;
    case kShiftL:
        return KeyFlag::LeftShift;
    case kShiftR:
        return KeyFlag::RightShift;
    case kAltL:
    case kMetaL:
        return KeyFlag::LeftAlt;
    case kAltR:
    case kMetaR:
    case kIsoLevel3Shift:
        return KeyFlag::RightAlt;
    default:
        return 0;
    }
}

void TrackModifierKeys() {
    static QPointer<ModifierKeyTracker> tracker;
    if (tracker != nullptr || qApp == nullptr) {
        return;
    }
    tracker = new ModifierKeyTracker(qApp);
    qApp->installEventFilter(tracker);
}

std::uint32_t KeyStateSnapshot() {
    std::uint32_t flags = g_sidesDown;
    if (flags & (KeyFlag::LeftCtrl | KeyFlag::RightCtrl)) {
        flags |= KeyFlag::Ctrl;
    }
    if (flags & (KeyFlag::LeftShift | KeyFlag::RightShift)) {
        flags |= KeyFlag::Shift;
    }
    if (flags & (KeyFlag::LeftAlt | KeyFlag::RightAlt)) {
        flags |= KeyFlag::Alt;
    }
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    if (held & Qt::ControlModifier) {
        flags |= KeyFlag::Ctrl;
    }
    if (held & Qt::ShiftModifier) {
        flags |= KeyFlag::Shift;
    }
    if (held & Qt::AltModifier) {
        flags |= KeyFlag::Alt;
    }
    return flags;
}
