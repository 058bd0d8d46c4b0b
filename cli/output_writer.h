#pragma once

#include <optional>
#include <string_view>

#include "cli/command_line.h"
#include "cli/output_options.h"

// A PDF is binary: it is not sent to a terminal, where it would only garble
// the screen. Checked before any work is done.
std::optional<UsageError> CheckOutputTarget(const OutputOptions& output);

// Writes a command's document to its output: standard output, or the file
// through the project's file writer (replaced only once complete; devices,
// FIFOs and terminals written to directly). On failure prints one line naming
// the file and the reason. Returns the exit status: 0, or 1 when the document
// could not be written.
int WriteCommandOutput(const OutputOptions& output, std::string_view bytes);
