#include "platform/notification.h"

#include <QCoreApplication>
#include <QWidget>

NotifyEvent::NotifyEvent(NotifyHeader* header) : QEvent(EventType()), m_header(header) {}

QEvent::Type NotifyEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool SendNotification(QWidget* parent, NotifyHeader& header) {
    if (parent == nullptr) {
        return false;
    }
    NotifyEvent event(&header);
    QCoreApplication::sendEvent(parent, &event);
    return true;
}

NotificationFilter::NotificationFilter(QWidget* watched, Handler handler)
    : QObject(watched), m_handler(std::move(handler)) {
    watched->installEventFilter(this);
}

bool NotificationFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == NotifyEvent::EventType() && watched == parent()) {
        m_handler(*static_cast<NotifyEvent*>(event)->header());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
