#include "platform/focus_marking.h"

#include <QEvent>
#include <QWidget>

namespace {

// Sets the window's "focus moved by keyboard" state again whenever it is shown.
class FocusMarker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

} // namespace

void MarkFocusAlways(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusMarker(window));
}
