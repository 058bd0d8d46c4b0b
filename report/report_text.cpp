#include "report/report_text.h"

#include <charconv>
#include <cstdint>

std::size_t FormatInt(std::int32_t value, char* buffer) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + 16, value).ptr - buffer);
}

std::string JoinText(std::string_view first, std::string_view second) {
    std::string text;
    text.reserve(first.size() + second.size());
    text.append(first);
    text.append(second);
    return text;
}

void AppendInt(std::string& text, std::int32_t value) {
    char buffer[kNumberTextCapacity];
    text.append(buffer, FormatInt(value, buffer));
}

std::string FormatInt(std::int32_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

std::string FormatRate(double rate) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ReplaceAll(std::string_view text, std::string_view placeholder,
                       std::string_view replacement) {
    std::string result;
    if (placeholder.empty()) {
        result.assign(text);
        return result;
    }
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
         at = text.find(placeholder, from)) {
        result.append(text, from, at - from);
        result.append(replacement);
        from = at + placeholder.size();
    }
    result.append(text, from);
    return result;
}
