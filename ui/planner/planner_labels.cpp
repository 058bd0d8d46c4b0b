#include "ui/planner/planner_labels.h"

#include <QFormLayout>
#include <QLabel>

void NameByLabel(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(NameFromLabel(label->text()));
}

QLabel* AddLabelledRow(QFormLayout* form, const QString& labelText, QWidget* field) {
    auto* label = new QLabel(labelText, form->parentWidget());
    NameByLabel(label, field);
    form->addRow(label, field);
    return label;
}
