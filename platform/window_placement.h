#pragma once

class QString;
class QWidget;

// Where a window stood, remembered between runs in the user's settings under
// a key of its own, as text. Restoring never fails loudly: a stored text
// that is no place for the window is dropped, and the window opens where it
// would have without it.

// A resizable window: its whole geometry (size, position, maximised), as
// QWidget::saveGeometry gives it, in Base64.
void StoreWindowGeometry(const QWidget* window, const QString& key);
// Returns whether a stored geometry was applied; one that Qt does not take
// for a window's geometry leaves the window as it was. Qt brings a window
// restored off the screens back onto one.
bool RestoreWindowGeometry(QWidget* window, const QString& key);

// A fixed-size window: the position of its frame's top left corner, "x,y".
void StoreWindowPosition(const QWidget* window, const QString& key);
// Moves the window to the stored position when there it stands wholly on
// the available area of one screen; returns whether it moved.
bool RestoreWindowPosition(QWidget* window, const QString& key);
