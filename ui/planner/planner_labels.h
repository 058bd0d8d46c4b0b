#pragma once

#include <QFormLayout>
#include <QString>

#include "platform/label_name.h"

#include <initializer_list>

class QLabel;
class QWidget;

// Every input of the planner has a label that names it (NameByLabel).

// A form whose labels stand level with their fields: a label beside its field
// takes the field's height and top, its text centred in it, however much
// taller than a line of text the style makes the field. (QFormLayout alone
// gives a label at most 7/4 of its own height, from the top of the row: in a
// style with tall fields its text then sits above the field's middle.)
class LevelFormLayout : public QFormLayout {
public:
    using QFormLayout::QFormLayout;

    void setGeometry(const QRect& rect) override;
};

// Adds a row of a label and its field to form; returns the label.
QLabel* AddLabelledRow(QFormLayout* form, const QString& labelText, QWidget* field);

// Gives the label columns of forms stacked in one box the width of the widest,
// so that their fields line up.
void AlignLabelColumns(std::initializer_list<QFormLayout*> forms);
