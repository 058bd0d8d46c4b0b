#pragma once

#include <QString>

class QLabel;
class QWidget;

// A text with a mnemonic marker as it is shown: "Cl&ick" is "Click" with its
// third character underlined ("&&" stands for one ampersand).
struct MnemonicText {
    QString shown;
    qsizetype underlined = -1; // index in shown, or -1 for none
};
MnemonicText SplitMnemonic(const QString& text);

// The name a label's text gives its field, what a screen reader says and a
// message calls it: "&Loan amount:" -> "Loan amount".
QString NameFromLabel(const QString& labelText);

// Makes label name field, in every window alike: the label is the field's
// buddy (its mnemonic moves the focus there) and its text, without the
// mnemonic marker and the closing colon, is the field's accessible name. A
// drop-down list is heard by that name too, its chosen entry as its value
// (drop_down_list.h).
void NameByLabel(QLabel* label, QWidget* field);
