#include "calc/money_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool RoundsToZero(std::string_view digits) {
    return digits == "0.00";
}

// The digits of |amount| (at most 312 characters), with a comma before every
// group of three integer digits, into out; returns the end.
char* PutGrouped(std::string_view digits, char* out) {
    const std::size_t point = std::min(digits.find('.'), digits.size()); // none: inf, nan
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) {
            *out++ = ',';
        }
        *out++ = digits[i];
    }
    const std::string_view rest = digits.substr(point);
    std::memcpy(out, rest.data(), rest.size());
    return out + rest.size();
}

} // namespace

std::size_t FormatGroupedMoney(double amount, char* buffer) {
    char digits[kFixedMoneyTextCapacity];
    const std::string_view magnitude(digits, money_digits::PutFixed(std::fabs(amount), digits));
    char* out = buffer;
    // Not for NaN, whatever its sign bit says.
    if (amount < 0.0 && !RoundsToZero(magnitude)) {
        *out++ = '-';
    }
    if (!std::isfinite(amount)) { // "inf", "nan": nothing to group
        std::memcpy(out, magnitude.data(), magnitude.size());
        return static_cast<std::size_t>(out - buffer) + magnitude.size();
    }
    return static_cast<std::size_t>(PutGrouped(magnitude, out) - buffer);
}

std::string FormatMoney(double amount, MoneyForm form, std::string_view sign) {
    char buffer[kMoneyTextCapacity];
    const std::string_view text(buffer, FormatMoney(amount, form, buffer));
    const std::size_t minus = !text.empty() && text.front() == '-' ? 1 : 0;
    std::string out;
    out.reserve(text.size() + sign.size());
    out.append(text.substr(0, minus));
    out.append(sign);
    out.append(text.substr(minus));
    return out;
}

Money PrintedMoney(double amount) {
    constexpr double kExactPennies = 9007199254740992.0; // 2^53
    if (!(std::fabs(amount) * 100.0 < kExactPennies)) {
        return Money::FromPounds(amount, Rounding::Nearest);
    }
    // The digits "%.2f" prints, read back as a count of pennies.
    char buffer[kFixedMoneyTextCapacity];
    const std::size_t size = FormatMoney(amount, MoneyForm::Data, buffer);
    std::int64_t pennies = 0;
    bool negative = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = buffer[i];
        if (c == '-') {
            negative = true;
        } else if (c >= '0' && c <= '9') {
            pennies = pennies * 10 + (c - '0');
        }
    }
    return Money::FromPennies(negative ? -pennies : pennies);
}
