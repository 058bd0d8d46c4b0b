#include "platform/label_name.h"

#include <QComboBox>
#include <QLabel>

#include "platform/drop_down_list.h"

MnemonicText SplitMnemonic(const QString& text) {
    MnemonicText split;
    split.shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i; // "&&" stands for one ampersand; "&x" underlines x
            if (text[i] != QLatin1Char('&') && split.underlined < 0) {
                split.underlined = split.shown.size();
            }
        }
        split.shown.append(text[i]);
    }
    return split;
}

QString NameFromLabel(const QString& labelText) {
    QString name = SplitMnemonic(labelText).shown.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

void NameByLabel(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(NameFromLabel(label->text()));
    if (qobject_cast<QComboBox*>(field) != nullptr) {
        HearListsByTheirNames();
    }
}
