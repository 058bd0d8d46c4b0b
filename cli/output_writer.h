#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.h"
#include "cli/output_options.h"
#include "fileio/safe_file_write.h"

// A PDF is binary: it is not sent to a terminal, where it would only garble
// the screen. Checked before any work is done.
std::optional<UsageError> CheckOutputTarget(const OutputOptions& output);

// Why a file could not be read or written, in the user's terms: the
// system's text for the error number, "it is a folder" for EISDIR.
std::string FileErrorReason(int error);

// Writes a command's document to its output: standard output, or the file
// through the project's file writer (replaced only once complete; devices,
// FIFOs and terminals written to directly). On failure prints one line naming
// the file and the reason. Returns the exit status: 0, or 1 when the document
// could not be written.
int WriteCommandOutput(const OutputOptions& output, std::string_view bytes);

// The same for a document made as it is written (a CSV of millions of rows),
// never held whole: source hands its pieces to the writer it is given. Out of
// memory part-way is reported as for a document built whole, naming what,
// and leaves an existing file as it was. Returns the exit status: 0 or 1.
int StreamCommandOutput(const OutputOptions& output, std::string_view what,
                        const ByteSource& source);

// Prints a refusal of the command line on one line; returns the exit status 2.
int RefuseCommandLine(const UsageError& error);

// What every writing command does once its arguments are read: checks the
// target, builds the document and writes it. build returns the document's
// bytes, or a refusal of the inputs (exit 2); running out of memory while
// building is reported with what names the document ("report", "plan"),
// exit 1, as is a PDF that could not be made.
int BuildAndWriteDocument(const OutputOptions& output, std::string_view what,
                          const std::function<std::variant<std::string, UsageError>()>& build);

// Runs a command whose arguments have been read: refuses a bad command line,
// writes the usage for --help, or builds the request's document with build
// and writes it (BuildAndWriteDocument). Returns the exit status.
template <typename Request, typename Build>
int RunParsedCommand(const std::variant<Request, HelpRequest, UsageError>& command,
                     std::string_view usage, std::string_view what, const Build& build) {
    if (const auto* error = std::get_if<UsageError>(&command)) {
        return RefuseCommandLine(*error);
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        return WriteCommandOutput(OutputOptions{}, usage);
    }
    const Request& request = std::get<Request>(command);
    return BuildAndWriteDocument(request.output, what, [&build, &request] {
        return std::variant<std::string, UsageError>(build(request));
    });
}
