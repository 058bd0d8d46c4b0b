#pragma once

#include <string>
#include <string_view>

// Pieces every quillfen-report command shares for reading its arguments.

// A bad command line: one line, naming the offending argument.
struct UsageError {
    std::string message;
};

// Text from the command line made safe to echo on one line: control
// characters (C0, DEL, C1) are written as escapes ("\n", "\x1b"), and so is
// any byte that is not part of valid UTF-8; everything else is kept.
std::string EscapedForMessage(std::string_view text);

// "OPTION: 'VALUE' PROBLEM", the value escaped.
UsageError ArgumentError(std::string_view option, std::string_view value, std::string_view problem);
