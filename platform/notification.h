#pragma once

#include <functional>

#include <QEvent>
#include <QObject>

class QWidget;

// A control tells its parent what happened by sending it a record that begins
// with this header. Delivery is synchronous: the parent handles the record
// before SendNotification returns and may change fields of the record to
// answer (for example to cancel what the control was about to do).
//
// Controls extend the record by putting a NotifyHeader first in their own
// standard-layout struct; the receiver checks the sender's type before it
// looks past the header.
struct NotifyHeader {
    QWidget* sender = nullptr; // the control that sends
    int senderId = 0;          // its control id (ControlId), 0 when it has none
    int code = 0;              // what happened; negative codes are the common ones
};

// Common notification codes shared by all controls.
enum NotifyCode : int {
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    NM_RDBLCLK = -6,
    NM_SETFOCUS = -7,
    NM_KILLFOCUS = -8,
};

// The event that carries a record to the parent. It only points at the
// record, which lives on the sender's stack while the event is handled.
class NotifyEvent : public QEvent {
public:
    explicit NotifyEvent(NotifyHeader* header);

    NotifyHeader* header() const { return m_header; }

    // The event type, registered with Qt once per process.
    static QEvent::Type EventType();

private:
    NotifyHeader* m_header;
};

// Sends header (and the record it starts) to parent and returns once parent
// has handled it. Returns false, sending nothing, when parent is null.
bool SendNotification(QWidget* parent, NotifyHeader& header);

// Lets a window handle its controls' notifications without subclassing: the
// filter watches one window and passes every record sent to it to the handler.
// It is a child of the watched window and goes away with it.
class NotificationFilter : public QObject {
public:
    using Handler = std::function<void(NotifyHeader& header)>;

    NotificationFilter(QWidget* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};
