#include "platform/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* WidgetWindowAccessibleFactory(const QString& className, QObject* object) {
    // Asked for each class of the object from its own up: "QWidget" is
    // reached by every widget whose classes gave no interface of their own.
    if (className == QLatin1StringView(QWidget::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow()) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

void HearWidgetWindowsAsWindows() {
    QAccessible::installFactory(&WidgetWindowAccessibleFactory); // once; later calls do nothing
}
