#pragma once

#include <cstdint>
#include <string_view>

// The shortest length a loan may have, one check for the pages, the command
// line's reports and the plans. A loan of fewer than 1 year has no payment
// (or a negative number of them) to spread it over: its level payment is
// infinite, and nothing would be paid. The calculators themselves compute
// whatever they are given; this is for what a user asks of them.
inline constexpr std::int32_t kMinimumYears = 1;

constexpr bool IsLengthTooShort(std::int32_t years) {
    return years < kMinimumYears;
}

// What is wrong with such a length, worded to follow the name of the input:
// "Years: must be at least 1 year", "--years: '0': must be at least 1 year".
inline constexpr std::string_view kLengthTooShortProblem = "must be at least 1 year";
