#include "platform/settings_location.h"

#include <QDir>
#include <QSettings>

void KeepSettingsIn(const QString& folder) {
    const QDir dir(folder);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
        QSettings::setPath(format, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    }
}
