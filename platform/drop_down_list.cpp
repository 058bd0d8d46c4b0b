#include "platform/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// A closed list with a popup of entries: named by its label, its value the
// chosen entry, one child (the popup's list), and the actions to open it.
class AccessibleDropDownList : public QAccessibleWidget {
public:
    explicit AccessibleDropDownList(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return List()->currentText();
        }
        return QAccessibleWidget::text(t); // the name: accessibleName, else the label's text
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->isVisible() && List()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
        } else if (List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DropDownListAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(DropDownList::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new AccessibleDropDownList(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    QAccessible::installFactory(&DropDownListAccessibleFactory); // once; later calls do nothing
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}
