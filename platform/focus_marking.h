#pragma once

class QWidget;

// Styles draw the focus frame only once the user has moved the focus with
// the keyboard, and Qt forgets that each time a window is shown. A window
// given here marks the control with the focus always, from its first showing
// on: the user can see where typing goes before pressing Tab.
void MarkFocusAlways(QWidget* window);
