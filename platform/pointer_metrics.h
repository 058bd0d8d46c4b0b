#pragma once

class QWidget;

// How far and how long the pointer must move or rest before the desktop takes
// it as a drag or a hover. Read from Qt at each call, so a changed desktop
// setting is followed.

// Pixels the pointer must travel, along either axis, from a press before the
// movement counts as a drag (the desktop's start-drag distance).
int DragStartDistance();

// Milliseconds the pointer must rest over a widget before it counts as
// hovering: the style's delay before it shows a tooltip, which is the resting
// time the desktop already uses for hover help.
int PointerHoverTime(const QWidget* widget);

// Pixels the pointer may wander, along either axis, while it still counts as
// resting. Linux desktops have no setting for this; 2 pixels each way is the
// usual size of a hover rectangle.
int PointerHoverSlop();
