#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the user's settings (QSettings, user and system scope) into a folder
// of its own for as long as it lives, so that a test program never reads or
// writes the real user's settings. Every window of the program remembers its
// inputs there.
class TemporarySettings {
public:
    TemporarySettings();

    // Forgets everything stored: each test starts as on a new account.
    static void Clear();
    // Replaces the file the settings are stored in with bytes, as a damaged
    // disk or another program might leave it. Returns whether it was written.
    static bool ReplaceFile(const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};
