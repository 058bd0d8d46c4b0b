#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "platform/url_scheme.h"

namespace {

bool OpenWithDesktopServices(const OpenRequest& request) {
    const QUrl url = UrlForOpenTarget(request.target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

DefaultHandlerOpener& CurrentOpener() {
    static DefaultHandlerOpener opener = &OpenWithDesktopServices;
    return opener;
}

} // namespace

QUrl UrlForOpenTarget(const QByteArray& target) {
    const QString text = QString::fromLocal8Bit(target).trimmed();
    if (text.isEmpty()) {
        return {};
    }
    if (const QUrl asUrl = UrlWithScheme(text); asUrl.isValid()) {
        return asUrl;
    }
    const QFileInfo file(QDir::current(), text);
    if (file.exists()) {
        return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return QUrl::fromUserInput(text);
}

bool OpenWithDefaultHandler(const OpenRequest& request) {
    if (request.target.isEmpty()) {
        return false;
    }
    return CurrentOpener()(request);
}

DefaultHandlerOpener ReplaceDefaultHandlerOpener(DefaultHandlerOpener opener) {
    DefaultHandlerOpener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : DefaultHandlerOpener(&OpenWithDesktopServices);
    return previous;
}
