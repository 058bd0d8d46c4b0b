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

// A message about a field that cannot be read. The box says text as it
// stands ("Please enter a number."); assistive technology also hears which
// field it is about, "Length of loan, years: Please enter a number.", as the
// box's description.
int ShowFieldMessageBox(QWidget* parent, const QString& fieldName, const QString& text,
                        MessageIcon icon);

// An error box: stop icon, OK, the application's name as caption.
int ShowErrorBox(QWidget* parent, const QString& text);
