#pragma once

#include <functional>

#include <QByteArray>
#include <QPointer>
#include <QUrl>
#include <QWidget>

// Opening an address or a file with the desktop's default handler for it
// (a web address in the user's browser), the way a file manager's "Open" does.
// Nothing is run through a shell.

// One request to open something.
struct OpenRequest {
    QPointer<QWidget> owner; // the window asking, if any
    QByteArray target;       // the address or file name, 8-bit text in the local encoding
};

// What target means as a URL: text with a scheme ("https://...", "mailto:...")
// as it stands, the name of an existing file as that file, and anything else
// as QUrl::fromUserInput reads it ("www.example.com" becomes a web address).
// An empty or unreadable target gives an invalid URL.
QUrl UrlForOpenTarget(const QByteArray& target);

// Opens request.target with the current opener. Returns whether the launch
// was handed over successfully; an empty target opens nothing and fails.
bool OpenWithDefaultHandler(const OpenRequest& request);

// The opener that does the launch. The default hands the URL to
// QDesktopServices::openUrl. Tests replace it so that nothing is launched.
using DefaultHandlerOpener = std::function<bool(const OpenRequest& request)>;

// Installs opener (an empty function restores the default) and returns the
// one it replaces.
DefaultHandlerOpener ReplaceDefaultHandlerOpener(DefaultHandlerOpener opener);
