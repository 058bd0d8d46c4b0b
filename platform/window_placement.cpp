#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// The stored text under key, or an empty one when what is stored is no text.
QString StoredText(const QString& key) {
    const QVariant value = QSettings().value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool OnOneScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame)) {
            return true;
        }
    }
    return false;
}

} // namespace

void StoreWindowGeometry(const QWidget* window, const QString& key) {
    QSettings().setValue(key, QString::fromLatin1(window->saveGeometry().toBase64()));
}

bool RestoreWindowGeometry(QWidget* window, const QString& key) {
    const QString text = StoredText(key);
    if (text.isEmpty()) {
        return false;
    }
    const QByteArray::FromBase64Result geometry =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return geometry && window->restoreGeometry(*geometry);
}

void StoreWindowPosition(const QWidget* window, const QString& key) {
    const QPoint position = window->pos();
    QSettings().setValue(key, QStringLiteral("%1,%2").arg(position.x()).arg(position.y()));
}

bool RestoreWindowPosition(QWidget* window, const QString& key) {
    const QStringList parts = StoredText(key).split(QLatin1Char(','));
    if (parts.size() != 2) {
        return false;
    }
    bool readX = false;
    bool readY = false;
    const QPoint position(parts[0].toInt(&readX), parts[1].toInt(&readY));
    if (!readX || !readY || !OnOneScreen(QRect(position, window->frameGeometry().size()))) {
        return false;
    }
    window->move(position);
    return true;
}
