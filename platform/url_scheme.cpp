#include "platform/url_scheme.h"

QUrl UrlWithScheme(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && url.scheme().size() > 1) {
        return url;
    }
    return {};
}
