#pragma once

// Every window of the application made from a plain QWidget (the planner, the
// deal comparison) is heard as a window, named by its title, as the desktop's
// own windows are; Qt would give it the role of a client area. Installed
// once; later calls do nothing.
void HearWidgetWindowsAsWindows();
