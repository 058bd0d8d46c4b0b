#include "modal_dialog_guard.h"

#include <deque>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct GuardState {
    std::deque<ModalDialogGuard::Handler> expected;
    QList<QPointer<QWidget>> seen;
    QTimer* timer = nullptr;
};

GuardState& State() {
    static GuardState state;
    return state;
}

bool AlreadySeen(QWidget* widget) {
    for (const QPointer<QWidget>& seen : State().seen) {
        if (seen == widget) {
            return true;
        }
    }
    return false;
}

void CloseUnexpected(QWidget* widget) {
    ADD_FAILURE() << "Unexpected modal window: " << widget->metaObject()->className() << " \""
                  << widget->windowTitle().toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->reject();
    } else {
        widget->close();
    }
}

// The progress of a long print, preview or PDF asks nothing: it closes by
// itself, and a test that cancels it finds it by name.
bool IsPageProgress(const QWidget* widget) {
    return widget->objectName() == QLatin1String("pageProgress");
}

void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || AlreadySeen(modal) || IsPageProgress(modal)) {
        return;
    }
    State().seen.append(modal);
    if (State().expected.empty()) {
        CloseUnexpected(modal);
        return;
    }
    ModalDialogGuard::Handler handler = std::move(State().expected.front());
    State().expected.pop_front();
    handler(modal);
}

} // namespace

namespace ModalDialogGuard {

void Expect(Handler handler) {
    State().expected.push_back(std::move(handler));
}

void BeginTest() {
    GuardState& state = State();
    state.expected.clear();
    state.seen.clear();
    if (state.timer == nullptr) {
        state.timer = new QTimer(qApp);
        state.timer->setInterval(10);
        QObject::connect(state.timer, &QTimer::timeout, &Poll);
    }
    state.timer->start();
}

void EndTest() {
    GuardState& state = State();
    if (!state.expected.empty()) {
        ADD_FAILURE() << state.expected.size() << " expected modal window(s) never opened";
        state.expected.clear();
    }
    state.seen.clear();
    if (state.timer != nullptr) {
        state.timer->stop();
    }
}

} // namespace ModalDialogGuard
