#include "platform/label_name.h"

#include <QComboBox>
#include <QLabel>

#include "platform/drop_down_list.h"

QString NameFromLabel(const QString& labelText) {
    QString name;
    name.reserve(labelText.size());
    for (qsizetype i = 0; i < labelText.size(); ++i) {
        if (labelText[i] == QLatin1Char('&') && i + 1 < labelText.size()) {
            ++i; // "&&" stands for one ampersand; "&x" underlines x
        }
        name.append(labelText[i]);
    }
    name = name.trimmed();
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
