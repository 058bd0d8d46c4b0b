#include "report/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

std::size_t FormatInt(std::int32_t value, char* buffer) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + 16, value).ptr - buffer);
}

std::size_t FormatFixed2(double value, char* buffer) {
    // Fast path: a double times 100 needs at most 58 significant bits, so a
    // long double of 64 bits or more holds the product exactly, and rounding
    // it to an integer under the default mode (nearest, ties to even) is
    // exactly what printf does. Below 1e13 the count of hundredths fits easily.
    if constexpr (std::numeric_limits<long double>::digits >= 58) {
        if (std::fabs(value) < 1e13) { // false for NaN and infinities
            const long double scaled = std::fabs(static_cast<long double>(value) * 100.0L);
            const auto hundredths = static_cast<std::uint64_t>(std::llrint(scaled));
            char* out = buffer;
            if (std::signbit(value)) {
                *out++ = '-'; // also for values that round to zero: "-0.00"
            }
            out = std::to_chars(out, out + 24, hundredths / 100).ptr;
            const auto cents = static_cast<unsigned>(hundredths % 100);
            *out++ = '.';
            *out++ = static_cast<char>('0' + cents / 10);
            *out++ = static_cast<char>('0' + cents % 10);
            return static_cast<std::size_t>(out - buffer);
        }
    }
    const auto result =
        std::to_chars(buffer, buffer + kNumberTextCapacity, value, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - buffer);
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

void AppendFixed2(std::string& text, double value) {
    char buffer[kNumberTextCapacity];
    text.append(buffer, FormatFixed2(value, buffer));
}

std::string FormatInt(std::int32_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

std::string FormatFixed2(double value) {
    std::string text;
    AppendFixed2(text, value);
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
