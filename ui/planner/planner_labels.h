#pragma once

#include <QString>

#include "platform/label_name.h"

#include <initializer_list>

class QFormLayout;
class QLabel;
class QWidget;

// Every input of the planner has a label that names it: the label is the
// field's buddy (its mnemonic moves the focus there) and its text, without
// the mnemonic marker and the closing colon, is the field's accessible name,
// what a screen reader says.

// Makes label name field.
void NameByLabel(QLabel* label, QWidget* field);

// Adds a row of a label and its field to form; returns the label.
QLabel* AddLabelledRow(QFormLayout* form, const QString& labelText, QWidget* field);

// Gives the label columns of forms stacked in one box the width of the widest,
// so that their fields line up.
void AlignLabelColumns(std::initializer_list<QFormLayout*> forms);
