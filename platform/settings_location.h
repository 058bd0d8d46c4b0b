#pragma once

class QString;

// Keeps the settings of this process (QSettings, the user's and the system's)
// in folder instead of the desktop's standard place: for programs that open
// the application's windows without being the user's application, such as
// tests and benchmarks, so that they neither read nor change what the user's
// application remembers. Call it before any settings are read.
void KeepSettingsIn(const QString& folder);
