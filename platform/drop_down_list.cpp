#include "platform/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The list's entries show the chosen one selected, even while the popup is
// closed, so that assistive technology finds it as the selected item. Kept
// when the choice changes, and checked again whenever the list is asked.
void SelectChosenEntry(QComboBox* list) {
    QItemSelectionModel* selection = list->view()->selectionModel();
    if (selection == nullptr) {
        return;
    }
    const QModelIndex chosen =
        list->model()->index(list->currentIndex(), list->modelColumn(), list->rootModelIndex());
    if (chosen.isValid()) {
        selection->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clearSelection();
    }
}

// A closed list with a popup of entries: named by its label, its value the
// chosen entry, one child (the popup's list), and the actions to open it.
class AccessibleDropDownList : public QAccessibleWidget {
public:
    explicit AccessibleDropDownList(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {
        SelectChosenEntry(list);
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list] { SelectChosenEntry(list); });
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            SelectChosenEntry(List()); // also after a change made with signals blocked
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
        if (index != 0) {
            return nullptr;
        }
        SelectChosenEntry(List());
        return QAccessible::queryAccessibleInterface(List()->view());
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
    // Asked for each class of the object from its own up: QComboBox catches
    // every list, an editable one aside (it is heard by its text, as Qt does).
    if (className == QLatin1StringView(QComboBox::staticMetaObject.className())) {
        auto* list = qobject_cast<QComboBox*>(object);
        if (list != nullptr && !list->isEditable()) {
            return new AccessibleDropDownList(list);
        }
    }
    return nullptr;
}

} // namespace

void HearListsByTheirNames() {
    QAccessible::installFactory(&DropDownListAccessibleFactory); // once; later calls do nothing
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    HearListsByTheirNames();
}

QSize DropDownList::sizeHint() const {
    // Measured here rather than by Qt's "adjust to contents", which also
    // resizes the list to its hint whenever its entries change, away from
    // the place its window gave it.
    const QFontMetrics metrics = fontMetrics();
    int width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    for (int i = 0; i < count(); ++i) {
        width = qMax(width, metrics.horizontalAdvance(itemText(i)));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(width, qMax(metrics.height(), 14) + 2);
    return style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, text, this)
        .expandedTo(QComboBox::sizeHint());
}

// The class's meta-object code, compiled with this file.
#include "moc_drop_down_list.cpp"
