#include "temporary_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/settings_location.h"

TemporarySettings::TemporarySettings() {
    KeepSettingsIn(m_dir.path());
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
           file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
