#include "cli/command_line.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

// Length of the valid UTF-8 sequence at text[at], 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;  // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string EscapedForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += text[at++];
            continue;
        }
        switch (byte) {
        case '\n':
            out += "\\n";
            ++at;
            continue;
        case '\r':
            out += "\\r";
            ++at;
            continue;
        case '\t':
            out += "\\t";
            ++at;
            continue;
        default:
            break;
        }
        const std::size_t length = byte >= 0x80 ? Utf8SequenceLength(text, at) : 0;
        // U+0080..U+009F, the C1 controls, are 0xc2 0x80..0x9f.
        const bool c1Control =
            length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0 || c1Control) {
            const std::size_t escaped = c1Control ? 2 : 1;
            for (std::size_t i = 0; i < escaped; ++i) {
                AppendHexEscape(out, static_cast<unsigned char>(text[at + i]));
            }
            at += escaped;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

UsageError ArgumentError(std::string_view option, std::string_view value,
                         std::string_view problem) {
    std::string message = EscapedForMessage(option);
    message += ": '";
    message += EscapedForMessage(value);
    message += "': ";
    message += problem;
    return {message};
}

bool IsHelpOption(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

std::optional<UsageError> RefuseInlineValue(const CommandOption& option) {
    if (!option.inlineValue) {
        return std::nullopt;
    }
    return UsageError{std::string(option.name) + ": takes no value"};
}

std::optional<CommandOption> OptionReader::Next() {
    while (!m_error && m_next < m_args.size()) {
        const std::string_view argument = m_args[m_next++];
        const bool operand = m_optionsEnded || !argument.starts_with('-') || argument == "-";
        if (operand && m_operands == Operands::Taken) {
            return CommandOption{argument, std::nullopt, true};
        }
        if (operand) {
            m_error = UsageError{"'" + EscapedForMessage(argument) +
                                 "': unexpected argument (see --help)"};
            return std::nullopt;
        }
        if (argument == "--") {
            m_optionsEnded = true;
            continue;
        }
        if (const auto eq = argument.find('='); argument.starts_with("--") && eq != argument.npos) {
            return CommandOption{argument.substr(0, eq), argument.substr(eq + 1), false};
        }
        return CommandOption{argument, std::nullopt, false};
    }
    return std::nullopt;
}

std::optional<std::string_view> OptionReader::ValueOf(const CommandOption& option) {
    if (option.inlineValue) {
        return option.inlineValue;
    }
    if (m_next < m_args.size()) {
        return m_args[m_next++];
    }
    m_error = UsageError{std::string(option.name) + ": missing value"};
    return std::nullopt;
}
