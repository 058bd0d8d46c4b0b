#pragma once

#include <QString>

class QWidget;

// The application's message boxes: one OK button, an icon for the kind of
// message, and the application's name as caption. Modal; returns IDOK once the
// user has answered.
enum class MessageIcon {
    Stop,        // errors (file errors, out of memory)
    Exclamation, // invalid input
    Information,
};

int ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon);

// An error box: stop icon, OK, the application's name as caption.
int ShowErrorBox(QWidget* parent, const QString& text);
