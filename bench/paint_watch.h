#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QWidget>

// Quits loop once every watched widget has painted while ready() holds. A
// paint counts once it has finished: the check runs queued behind it.
class PaintWatch : public QObject {
public:
    PaintWatch(const std::vector<QWidget*>& watched, std::function<bool()> ready, QEventLoop* loop)
        : m_ready(std::move(ready)), m_loop(loop), m_left(watched) {
        for (QWidget* widget : watched) {
            widget->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_left.empty() && m_ready()) {
            QMetaObject::invokeMethod(
                this,
                [this, object] {
                    const bool wasWaiting = !m_left.empty();
                    m_left.erase(std::remove(m_left.begin(), m_left.end(), object), m_left.end());
                    if (wasWaiting && m_left.empty()) {
                        m_loop->quit();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool()> m_ready;
    QEventLoop* m_loop;
    std::vector<QWidget*> m_left;
};
