#include "platform/label_name.h"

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
