#pragma once

#include <optional>
#include <string_view>

// The kinds of file a report is written as: one list for the command line's
// --format and the windows' save dialogs, so that both name, recognise and
// suffix a format the same way.
enum class DocumentFormat { Html, Pdf, Csv, Text };

// The format --format names ("html", "pdf", "csv", "text"; exactly, as typed).
std::optional<DocumentFormat> DocumentFormatNamed(std::string_view name);

// The format a file name's suffix (without the dot, any case) says the file
// is in: "htm" or "html", "pdf", "csv", "txt".
std::optional<DocumentFormat> DocumentFormatOfSuffix(std::string_view suffix);

// The suffix a file in format gets.
std::string_view SuffixOf(DocumentFormat format);
