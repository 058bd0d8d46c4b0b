#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <QString>

class QWidget;

// The one way every window asks where to save a file and writes it: the
// report window's, the planner's and the deal comparison's exports, the
// planner's statement and the comparison's scenarios.

// A type the dialog offers: how it is listed ("HTML files (*.htm)") and the
// suffix a name typed without one gets while it is chosen.
struct SaveFileType {
    QString filter;
    QString suffix;
};

// Where the user chose to save, and the type chosen.
struct SaveChoice {
    QString path;
    QString filter;
};

// A new save dialog (caption, or the platform's own when empty) every time,
// so it opens with an empty name, the first type chosen; a name typed without
// a suffix gets the chosen type's; an existing file is replaced only when the
// user agrees. Nothing when cancelled.
std::optional<SaveChoice> AskWhereToSave(QWidget* parent, const QString& caption,
                                         const std::vector<SaveFileType>& types);

// Writes bytes to path with the file writer, whole or not at all; a failure
// is shown in the error box for file errors over parent. True when written.
bool SaveBytes(QWidget* parent, const QString& path, std::string_view bytes);
