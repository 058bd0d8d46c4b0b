#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "report/document_format.h"

// What a command writes and where: the options every command that writes a
// document shares.
//   --format html|pdf|csv   (html when absent; a plan also writes text, its default)
//   --output FILE, -o FILE  (standard output when absent)

struct OutputOptions {
    DocumentFormat format = DocumentFormat::Html;
    std::optional<std::string> path; // standard output when absent
};

// Whether option (its name, without any "=value") is one of the above.
bool IsOutputOption(std::string_view option);

// Applies an output option and its value; an error names what is wrong.
// "--format text" is taken only where textAllowed.
std::optional<UsageError> ApplyOutputOption(std::string_view option, std::string_view value,
                                            OutputOptions& output, bool textAllowed = false);

// The lines the commands' help shows for these options.
std::string_view OutputOptionsHelp();
