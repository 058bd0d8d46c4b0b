#pragma once

#include <QString>
#include <QUrl>

// text read as a URL when it names a scheme ("https://...", "mailto:..."),
// otherwise an invalid URL. A scheme needs at least two letters, so "C:..."
// style file names are not taken for one.
QUrl UrlWithScheme(const QString& text);
