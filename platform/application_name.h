#pragma once

#include <QString>

// The application's name, "Quillfen": the executable's name, and the caption
// of every message box the application shows.
QString ApplicationName();
