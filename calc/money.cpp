#include "calc/money.h"

#include <cmath>

std::optional<std::int64_t> Money::ExactPennies() const {
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    if (!(std::fabs(m_pennies) <= kExactLimit)) {      // also NaN
        return std::nullopt;
    }
    return static_cast<std::int64_t>(m_pennies);
}
