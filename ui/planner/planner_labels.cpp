#include "ui/planner/planner_labels.h"

#include <algorithm>
#include <vector>

#include <QFormLayout>
#include <QLabel>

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
