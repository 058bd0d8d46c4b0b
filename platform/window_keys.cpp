#include "platform/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

class EscapeCloser : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key reaches the window only when the control with the focus and
        // everything between did not take it.
        if (event->type() == QEvent::KeyPress && watched == parent()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                static_cast<QWidget*>(watched)->close();
                return true;
            }
        }
        return false;
    }
};

bool IsLetterOrDigit(int key) {
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// Mnemonics are shortcuts, matched before a key is delivered: what arrives
// here as a key press with Alt matched none.
class AltKeyStopper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            QApplication::activePopupWidget() != nullptr) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, which types characters.
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        return held == Qt::AltModifier && IsLetterOrDigit(key->key());
    }
};

} // namespace

QList<QKeySequence> CommandKeys(QKeySequence::StandardKey command, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (!keys.contains(usual)) {
        keys.append(usual);
    }
    return keys;
}

QAction* AddWindowCommand(QWidget* window, QKeySequence::StandardKey command,
                          const QKeySequence& usual, std::function<void()> action) {
    auto* made = new QAction(window);
    made->setShortcuts(CommandKeys(command, usual));
    made->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(made, &QAction::triggered, window, std::move(action));
    window->addAction(made);
    return made;
}

void CloseOnEscape(QWidget* window) {
    window->installEventFilter(new EscapeCloser(window));
}

void AddCloseKeys(QWidget* window) {
    AddWindowCommand(window, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W),
                     [window] { window->close(); });
    CloseOnEscape(window);
}

void KeepAltKeysFromControls() {
    static QPointer<QObject> stopper;
    if (stopper == nullptr && qApp != nullptr) {
        stopper = new AltKeyStopper(qApp);
        qApp->installEventFilter(stopper);
    }
}
