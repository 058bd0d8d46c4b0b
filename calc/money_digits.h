#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The digits of money's Fixed form (printf's "%.2f"), inline: the payment
// reports and the CSV files write them for every amount of every row. Only
// calc/money_text.h uses this header.
namespace money_digits {

inline constexpr std::size_t kCapacity = 400; // any double: at most 309 integer digits

// Two decimal digits for each number below 100: "00" to "99".
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// The count of hundredths in |value|, rounded to the nearest, ties to even:
// what printf's "%.2f" shows. Exact, in integers: a finite |value| below 2^53
// is m / 2^shift for a 53-bit m, so 100 |value| is m * 100 (under 2^60) over
// 2^shift, and the remainder decides the rounding. Only for |value| < 1e13.
inline std::uint64_t HundredthsOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (biasedExponent == 0) {
        return 0; // zero, or far below half a hundredth
    }
    const std::uint64_t significand =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biasedExponent; // at least 9 below 1e13
    if (shift >= 64) {
        return 0; // below 2^-11: rounds to no hundredth
    }
    const std::uint64_t scaled = significand * 100;
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + static_cast<std::uint64_t>(rest > half || (rest == half && (whole & 1) != 0));
}

// Writes count / 100 with two decimals, digits from the right: two at a
// time from a table, four at a time in 32-bit arithmetic beyond the cents.
// Returns the start of the text, which ends at end.
inline char* PutHundredths(std::uint64_t count, char* end) {
    const auto putPair = [](char* at, std::uint32_t pair) {
        std::memcpy(at, kDigitPairs + 2 * pair, 2);
    };
    char* at = end - 3;
    putPair(at + 1, static_cast<std::uint32_t>(count % 100));
    *at = '.';
    count /= 100;
    while (count >= 10000) {
        const std::uint64_t rest = count / 10000;
        const auto four = static_cast<std::uint32_t>(count - rest * 10000);
        at -= 4;
        putPair(at, four / 100);
        putPair(at + 2, four % 100);
        count = rest;
    }
    auto last = static_cast<std::uint32_t>(count); // below 10000
    if (last >= 100) {
        at -= 2;
        putPair(at, last % 100);
        last /= 100;
    }
    if (last >= 10) {
        at -= 2;
        putPair(at, last);
    } else {
        *--at = static_cast<char>('0' + last);
    }
    return at;
}

// printf's "%.2f" of value into buffer (kCapacity bytes); returns the length.
inline std::size_t PutFixed(double value, char* buffer) {
    // Every amount a schedule shows takes the integer path; beyond it (and
    // for NaN and infinities, for which the test is false) the library's.
    if (std::fabs(value) < 1e13) {
        // The digits are written to the middle of a scratch buffer and the
        // text copied out in one move of a fixed size, which the compiler
        // does inline: at most 17 characters, and buffer has room for more.
        constexpr std::size_t kCopied = 24;
        static_assert(kCopied <= kCapacity - 1);
        char scratch[2 * kCopied];
        char* const end = scratch + kCopied;
        const char* const start = PutHundredths(HundredthsOf(value), end);
        char* out = buffer;
        if (std::signbit(value)) {
            *out++ = '-'; // also for values that round to zero: "-0.00"
        }
        std::memcpy(out, start, kCopied);
        return static_cast<std::size_t>(out - buffer) + static_cast<std::size_t>(end - start);
    }
    const auto result =
        std::to_chars(buffer, buffer + kCapacity, value, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - buffer);
}

} // namespace money_digits
