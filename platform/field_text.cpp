#include "platform/field_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space as the "C" locale's isspace sees it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SkipSpace(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return text.substr(at);
}

// Length of the longest leading part of text that is a decimal number, or 0.
std::size_t DecimalNumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // The exponent counts only when it is complete: "1e" and "1e+" read as 1.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) {
                ++exponent;
            }
            at = exponent;
        }
    }
    return at;
}

// When the whole text is a number written with thousands separators (blanks,
// an optional sign, 1 to 3 digits, then groups of a comma and exactly 3
// digits, an optional decimal part, blanks), that number without its commas:
// "250,000" is "250000". Nobody who types a grouped number means its first
// group. Any other text gives nothing and is read as it stands.
std::optional<std::string> UngroupedNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        return end - from;
    };
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number += text[at++];
    }
    const std::size_t lead = digitsFrom(at);
    if (lead < 1 || lead > 3) {
        return std::nullopt;
    }
    number += text.substr(at, lead);
    at += lead;
    int groups = 0;
    while (at < text.size() && text[at] == ',' && digitsFrom(at + 1) == 3) {
        number += text.substr(at + 1, 3);
        at += 4;
        ++groups;
    }
    if (groups == 0) {
        return std::nullopt;
    }
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = digitsFrom(at + 1);
        number += text.substr(at, 1 + fraction);
        at += 1 + fraction;
    }
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return number;
}

// The "C" locale for conversions, whatever locale the process runs in.
locale_t ClassicLocale() {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

IntegerFieldValue ReadIntegerField(std::string_view text, bool wrapNegative) {
    text = SkipSpace(text.substr(0, kIntegerFieldReadLimit));
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text.front())) {
        return {IntegerFieldValue::NoNumber, 0};
    }
    // Saturate well above 2^32; anything there is out of range anyway.
    constexpr std::uint64_t kCeiling = std::uint64_t{1} << 40;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            break;
        }
        magnitude =
            std::min<std::uint64_t>(magnitude * 10 + static_cast<unsigned>(c - '0'), kCeiling);
    }

    if (wrapNegative) {
        if (magnitude > std::numeric_limits<std::uint32_t>::max()) {
            return {IntegerFieldValue::OutOfRange, 0};
        }
        const auto value = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
        return {IntegerFieldValue::Ok, value};
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return {IntegerFieldValue::OutOfRange, 0};
    }
    return {IntegerFieldValue::Ok, value};
}

} // namespace

std::optional<double> ReadNumberField(std::string_view text) {
    text = text.substr(0, kNumberFieldReadLimit);
    std::optional<std::string> number = UngroupedNumber(text);
    if (!number) {
        text = SkipSpace(text);
        const std::size_t length = DecimalNumberLength(text);
        if (length == 0) {
            return std::nullopt;
        }
        number = std::string(text.substr(0, length));
    }
    // strtod gives the correctly rounded value, and infinity where the number
    // is too large, as the formatted-input conversion does.
    return ::strtod_l(number->c_str(), nullptr, ClassicLocale());
}

IntegerFieldValue ReadSignedField(std::string_view text) {
    return ReadIntegerField(text, false);
}

bool StartsWithMinus(std::string_view text) {
    text = SkipSpace(text.substr(0, kIntegerFieldReadLimit));
    return !text.empty() && text.front() == '-';
}

IntegerFieldValue ReadUnsignedField(std::string_view text) {
    return ReadIntegerField(text, true);
}

namespace {

// "%.*g": digits significant digits, trailing zeros dropped.
std::string WriteGeneral(double value, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string WriteNumberField(double value) {
    return WriteGeneral(value, 15);
}

std::string WriteExactNumberField(double value) {
    // Seventeen digits always read back; the fewest that do are the
    // shortest digits, in the form a field writes any number ("1e+05" only
    // where "%g" writes it so: 100000 stays "100000").
    for (int digits = 15; digits < 17; ++digits) {
        std::string text = WriteGeneral(value, digits);
        if (ReadNumberField(text) == value) {
            return text;
        }
    }
    return WriteGeneral(value, 17);
}

std::string WriteSignedField(std::int32_t value) {
    return std::to_string(value);
}

std::string WriteUnsignedField(std::uint32_t value) {
    return std::to_string(value);
}
