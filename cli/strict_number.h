#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

// Numbers as the command line takes them: the whole text must be the number,
// with no blanks around it and at most one leading '+'. A number too small to
// represent reads as zero, as it rounds; zero has no sign ("-0" is 0).
enum class NumberError { NotANumber, OutOfRange };
template <typename T> using StrictNumber = std::variant<T, NumberError>;

// Defined for double and long long.
template <typename T> StrictNumber<T> ParseStrict(std::string_view text);

inline StrictNumber<double> ParseStrictNumber(std::string_view text) {
    return ParseStrict<double>(text);
}
inline StrictNumber<long long> ParseStrictInteger(std::string_view text) {
    return ParseStrict<long long>(text);
}

// A 32-bit count (years, a period), or nothing when the text is not one.
std::optional<std::int32_t> ParseStrictInt32(std::string_view text);
