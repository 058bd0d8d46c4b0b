#pragma once

#include <functional>

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

// The keys of a desktop window, as KDE and GNOME users know them.

// The keys that give a standard command: the desktop's own bindings for it,
// and the usual key of KDE and GNOME where they lack it (a platform without a
// keyboard scheme of its own binds nothing to Quit, and Ctrl+F4 alone to Close).
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey command, const QKeySequence& usual);

// Runs action whenever window is the active window and one of the command's
// keys is pressed, wherever the focus is in it. Returns the action made.
QAction* AddWindowCommand(QWidget* window, QKeySequence::StandardKey command,
                          const QKeySequence& usual, std::function<void()> action);

// Esc closes window, as it closes a dialog; a control that takes Esc itself
// (a cell being edited, an open list) keeps it.
void CloseOnEscape(QWidget* window);

// The keys that close a tool window: the desktop's Close (Ctrl+W) wherever the
// focus is in it, and Esc as CloseOnEscape gives it.
void AddCloseKeys(QWidget* window);

// Alt with a letter or a digit that no mnemonic of the active window takes does
// nothing: it never types into a field, picks a list's entry or edits a table's
// cell. For the whole application, from the first call on.
void KeepAltKeysFromControls();
