#pragma once

#include <QString>

#include "platform/label_name.h"

#include <initializer_list>

class QFormLayout;
class QLabel;
class QWidget;

// Every input of the planner has a label that names it (NameByLabel).

// Adds a row of a label and its field to form; returns the label.
QLabel* AddLabelledRow(QFormLayout* form, const QString& labelText, QWidget* field);

// Gives the label columns of forms stacked in one box the width of the widest,
// so that their fields line up.
void AlignLabelColumns(std::initializer_list<QFormLayout*> forms);
