#include "ui/planner/planner_labels.h"

#include <algorithm>
#include <vector>

#include <QLabel>

namespace {

// Where the field of a row stands: the widget itself, or for a field made of
// several (a period and its date), the first widget shown in it.
QRect LevelledFieldPlace(QLayoutItem* field) {
    if (QWidget* widget = field->widget()) {
        return widget->geometry();
    }
    if (QLayout* layout = field->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            if (widget != nullptr && !widget->isHidden()) {
                return widget->geometry();
            }
        }
    }
    return field->geometry();
}

} // namespace

void LevelFormLayout::setGeometry(const QRect& rect) {
    QFormLayout::setGeometry(rect);
    for (int row = 0; row < rowCount(); ++row) {
        QLayoutItem* label = itemAt(row, LabelRole);
        QLayoutItem* field = itemAt(row, FieldRole);
        if (label == nullptr || field == nullptr || label->widget() == nullptr ||
            label->isEmpty() || field->isEmpty()) {
            continue;
        }
        QWidget* text = label->widget();
        const QRect place = text->geometry();
        const QRect beside = LevelledFieldPlace(field);
        // Only beside its field (a wrapped row puts the label above it), and
        // only where the field is the taller: a label is never cut.
        const bool level = place.top() < beside.bottom() && beside.top() < place.bottom();
        if (level && beside.height() > place.height()) {
            text->setGeometry(place.left(), beside.top(), place.width(), beside.height());
        }
    }
}

QLabel* AddLabelledRow(QFormLayout* form, const QString& labelText, QWidget* field) {
    auto* label = new QLabel(labelText, form->parentWidget());
    NameByLabel(label, field);
    form->addRow(label, field);
    return label;
}

void AlignLabelColumns(std::initializer_list<QFormLayout*> forms) {
    std::vector<QWidget*> labels;
    int widest = 0;
    for (QFormLayout* form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
                item && item->widget()) {
                labels.push_back(item->widget());
                widest = std::max(widest, item->widget()->sizeHint().width());
            }
        }
    }
    for (QWidget* label : labels) {
        label->setMinimumWidth(widest);
    }
}
