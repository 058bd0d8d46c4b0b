#include "temporary_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool TemporarySettings::ReplaceFile(const QByteArray& bytes) {
    const QString path = QSettings().fileName();
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
