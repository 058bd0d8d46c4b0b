#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/money_text.h"

// Text operations the reports are built with. Numbers are always written as
// printf writes them in the "C" locale, whatever the process locale is.

// Large enough for any "%d" or "%.2f" text (a double has at most 309 integer digits).
inline constexpr std::size_t kNumberTextCapacity = kFixedMoneyTextCapacity;

// "%d": writes the text into buffer and returns its length.
std::size_t FormatInt(std::int32_t value, char* buffer);
// "%.2f": rounds the exact binary value to the nearest hundredth, ties to even;
// non-finite values come out as "inf", "-inf", "nan" or "-nan". The Fixed
// form of the money formatter.
inline std::size_t FormatFixed2(double value, char* buffer) {
    return FormatMoney(value, MoneyForm::Fixed, buffer);
}

std::string JoinText(std::string_view first, std::string_view second);
void AppendInt(std::string& text, std::int32_t value);

std::string FormatInt(std::int32_t value);
inline std::string FormatFixed2(double value) {
    return FormatMoney(value, MoneyForm::Fixed);
}
// "%.15g": a rate with as many decimals as it needs.
std::string FormatRate(double rate);

// Replaces every occurrence of placeholder, searching left to right and going
// on directly behind each inserted text: occurrences never overlap and inserted
// text is never searched again. An empty placeholder matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view placeholder,
                       std::string_view replacement);
