#include "temporary_settings.h"

#include <QSettings>

TemporarySettings::TemporarySettings() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral("user")));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
    }
}

void TemporarySettings::Clear() {
    QSettings settings;
    settings.clear();
    settings.sync();
}

QString TemporarySettings::FilePath() { return QSettings().fileName(); }
