#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Pieces every quillfen-report command shares for reading its arguments.

// A bad command line: one line, naming the offending argument.
struct UsageError {
    std::string message;
};

// --help: the command's usage is written instead of its output.
struct HelpRequest {};

// Text from the command line made safe to echo on one line: control
// characters (C0, DEL, C1) are written as escapes ("\n", "\x1b"), and so is
// any byte that is not part of valid UTF-8; everything else is kept.
std::string EscapedForMessage(std::string_view text);

// "OPTION: 'VALUE': PROBLEM", the value escaped: every refusal of an argument
// is worded so, in every command.
UsageError ArgumentError(std::string_view option, std::string_view value, std::string_view problem);

// One option as given: "--name=value" gives its value inline. Where a
// command takes operands (a file name), an operand comes as its text in name.
struct CommandOption {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
    bool operand = false;
};

// "--help" or "-h".
bool IsHelpOption(std::string_view argument);

// An option that takes no value refuses one given inline: "--flag: takes no value".
std::optional<UsageError> RefuseInlineValue(const CommandOption& option);

// Whether a command takes operands besides its options.
enum class Operands { Refused, Taken };

// Reads a command's options in order. Every argument must be an option, or,
// where operands are taken, an operand: an argument that does not start with
// '-' (a lone "-" included), or anything after "--". Where they are not,
// "--" ends the options and anything after it is refused as unexpected.
class OptionReader {
public:
    explicit OptionReader(std::span<const std::string_view> args,
                          Operands operands = Operands::Refused)
        : m_args(args), m_operands(operands) {}

    // The next option; nothing at the end of the arguments or once Error() is set.
    std::optional<CommandOption> Next();
    // The value of an option that takes one: inline, or the next argument;
    // nothing, with Error() set, when it is missing.
    std::optional<std::string_view> ValueOf(const CommandOption& option);
    // Why reading stopped early: an argument that is not an option, a missing value.
    const std::optional<UsageError>& Error() const { return m_error; }

private:
    std::span<const std::string_view> m_args;
    Operands m_operands;
    std::size_t m_next = 0;
    bool m_optionsEnded = false;
    std::optional<UsageError> m_error;
};
