#include "cli/strict_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <type_traits>

namespace {

// strtod in the "C" locale, for the one case from_chars leaves open: a number
// out of range, which is either too large (HUGE_VAL) or rounds to zero.
double ReadOutOfRangeNumber(std::string_view text) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string copy(text);
    return ::strtod_l(copy.c_str(), nullptr, cLocale);
}

} // namespace

template <typename T> StrictNumber<T> ParseStrict(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        // from_chars takes no '+'; one is allowed before an unsigned number.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') {
            return NumberError::NotANumber;
        }
    }
    const char* const last = text.data() + text.size();
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    if (text.empty() || end != last) {
        return NumberError::NotANumber;
    }
    if (ec == std::errc::result_out_of_range) {
        if constexpr (std::is_floating_point_v<T>) {
            value = ReadOutOfRangeNumber(text);
        } else {
            return NumberError::OutOfRange;
        }
    } else if (ec != std::errc()) {
        return NumberError::NotANumber;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) {
            return NumberError::NotANumber;
        }
        if (std::isinf(value)) {
            return NumberError::OutOfRange;
        }
        if (value == 0.0) {
            value = 0.0; // a typed -0 (or a negative number that rounds to zero) is zero
        }
    }
    return value;
}

template StrictNumber<double> ParseStrict<double>(std::string_view text);
template StrictNumber<long long> ParseStrict<long long>(std::string_view text);

std::optional<std::int32_t> ParseStrictInt32(std::string_view text) {
    const StrictNumber<long long> number = ParseStrictInteger(text);
    const long long* value = std::get_if<long long>(&number);
    if (value == nullptr || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}
