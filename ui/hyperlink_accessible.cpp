/*
 * Gives each CHyperLink an accessibility interface with the Link role. A factory installed with
 * Qt's accessibility module builds AccessibleHyperLink for any object whose class name is
 * CHyperLink's. That interface reads the link's text, address and state flags through its friend
 * access. Its press action calls FollowLink, so assistive tools open the link by the same path as
 * a click or Enter, including the parent's chance to cancel.
 */
#include "ui/hyperlink_accessible.h"

#include <QAccessibleWidget>
#include <QKeySequence>

#include "ui/hyperlink.h"

class AccessibleHyperLink : public QAccessibleWidget {
public:
    explicit AccessibleHyperLink(CHyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // With no accessible name set, the name is the shown text, with the '&' marker
            // removed.
            return Link()->accessibleName().isEmpty() ? Link()->Shown().shown
                                                      : Link()->accessibleName();
        case QAccessible::Accelerator:
            // The Alt+letter the text marks, as a button's is told.
            return QKeySequence::mnemonic(Link()->LinkText()).toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return QString::fromLocal8Bit(Link()->AddressOrText());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        // traversed follows HLS_VISITED, which stays set once the link has been opened.
        s.traversed = (Link()->State() & HLS_VISITED) != 0;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // A disabled link ignores the press action, as it ignores clicks.
            if (Link()->isEnabled()) {
                Link()->FollowLink(); // as a click or Enter opens it
            }
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            // Named as the desktop names the key, in the user's language.
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    CHyperLink* Link() const { return static_cast<CHyperLink*>(widget()); }
};

namespace {

QAccessibleInterface* HyperLinkAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(CHyperLink::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new AccessibleHyperLink(static_cast<CHyperLink*>(object));
    }
    // Returning null lets Qt try its other factories and its own widget interfaces.
    return nullptr;
}

} // namespace

void InstallHyperLinkAccessibility() {
    QAccessible::installFactory(&HyperLinkAccessibleFactory);
}
