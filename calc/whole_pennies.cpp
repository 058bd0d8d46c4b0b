#include "calc/whole_pennies.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "calc/money.h"
#include "calc/rounding.h"

namespace {

// 128 bits hold a balance in pennies times a rate's 17 significant digits.
__extension__ typedef __int128 Wide;

constexpr Wide kWideLimit = Wide(1) << 125;                  // products stay below 2^127
constexpr double kExactBalanceLimit = 4611686018427387904.0; // 2^62
constexpr std::int32_t kDaysInACommonYear = 365;
constexpr std::int32_t kDaysInALeapYear = 366;

Wide Abs(Wide value) {
    return value < 0 ? -value : value;
}

// value x 10^count, or nothing when that leaves the exact range.
std::optional<Wide> TimesPowerOfTen(Wide value, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (Abs(value) >= kWideLimit / 10) {
            return std::nullopt;
        }
        value *= 10;
    }
    return value;
}

// balance x rate % / periodsPerYear as numerator / denominator (denominator
// positive), or nothing when the figures leave the exact range.
struct Fraction {
    Wide numerator;
    Wide denominator;
};

std::optional<Fraction> ExactInterest(double balancePennies, const DecimalRate& rate,
                                      std::int32_t periodsPerYear, std::int32_t days = 1) {
    if (!(std::fabs(balancePennies) < kExactBalanceLimit) || periodsPerYear <= 0) {
        return std::nullopt;
    }
    // |balance| < 2^62 and |significand| < 2^63: the product is below 2^125.
    const Wide perDay = Wide(static_cast<std::int64_t>(balancePennies)) * rate.significand;
    if (days < 1 || Abs(perDay) >= kWideLimit / days) {
        return std::nullopt;
    }
    const Wide product = perDay * days;
    Wide denominator = Wide(100) * periodsPerYear;
    if (rate.exponent >= 0) {
        const std::optional<Wide> numerator = TimesPowerOfTen(product, rate.exponent);
        if (!numerator) {
            return std::nullopt;
        }
        return Fraction{*numerator, denominator};
    }
    const std::optional<Wide> scaled = TimesPowerOfTen(denominator, -rate.exponent);
    if (!scaled) {
        // The denominator exceeds 2^124 while |product| < 2^125 only when the
        // rate is below 10^-30 %: the interest is a tiny fraction of a penny.
        return Fraction{0, 1};
    }
    return Fraction{product, *scaled};
}

// numerator / denominator (denominator positive) to a whole number by the rule.
Wide Rounded(const Fraction& f, Rounding rounding) {
    constexpr Wide kNarrow = Wide(1) << 62;
    if (Abs(f.numerator) < kNarrow && f.denominator < kNarrow) {
        // Most balances and rates: 64-bit division is several times faster.
        return RoundedQuotient(static_cast<std::int64_t>(f.numerator),
                               static_cast<std::int64_t>(f.denominator), rounding);
    }
    return RoundedQuotient(f.numerator, f.denominator, rounding);
}

long double RatePerPeriod(const DecimalRate& rate, std::int32_t periodsPerYear) {
    return static_cast<long double>(rate.significand) * std::pow(10.0L, rate.exponent) /
           (100.0L * periodsPerYear);
}

} // namespace

DecimalRate DecimalRateOf(double annualRate) {
    if (!std::isfinite(annualRate) || annualRate == 0.0) {
        return {};
    }
    // The shortest round trip, in scientific form: "-8.6e+00", "1.2345e-05".
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, annualRate, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    std::int32_t exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);

    DecimalRate rate;
    bool negative = false;
    std::int32_t fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : mantissa) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else {
            rate.significand = rate.significand * 10 + (c - '0'); // at most 17 digits
            fractionDigits += afterPoint ? 1 : 0;
        }
    }
    rate.significand = negative ? -rate.significand : rate.significand;
    rate.exponent = exponent - fractionDigits;
    return rate;
}

WholePennyRate::WholePennyRate(const DecimalRate& annualRate, std::int32_t periodsPerYear,
                               Rounding rounding)
    : m_annual(annualRate), m_rounding(rounding), m_periodsPerYear(periodsPerYear),
      m_perPeriod(RatePerPeriod(annualRate, periodsPerYear)), m_logGrowth(std::log1p(m_perPeriod)) {
}

// balance x rate % x weight / yearParts, exact, rounded by the rule; in long
// double beyond the exact range.
double WholePennyRate::Charge(double balancePennies, std::int32_t yearParts,
                              std::int32_t weight) const {
    if (balancePennies == 0.0) {
        return 0.0; // an interest-only part of nothing, most often
    }
    if (const std::optional<Fraction> exact =
            ExactInterest(balancePennies, m_annual, yearParts, weight)) {
        return static_cast<double>(Rounded(*exact, m_rounding));
    }
    return Money::FromPennyFigure(static_cast<long double>(balancePennies) *
                                      RatePerPeriod(m_annual, yearParts) * weight,
                                  m_rounding)
        .Pennies();
}

double WholePennyRate::Interest(double balancePennies) const {
    if (balancePennies == 0.0) {
        return 0.0;
    }
    if (const std::optional<Fraction> exact =
            ExactInterest(balancePennies, m_annual, m_periodsPerYear)) {
        return static_cast<double>(Rounded(*exact, m_rounding));
    }
    return Money::FromPennyFigure(static_cast<long double>(balancePennies) * m_perPeriod,
                                  m_rounding)
        .Pennies();
}

double WholePennyRate::InterestForDays(double balancePennies, std::int32_t days) const {
    return Charge(balancePennies, kDaysInACommonYear, days);
}

double WholePennyRate::InterestForYearDays(double balancePennies, std::int32_t commonDays,
                                           std::int32_t leapDays) const {
    // commonDays / 365 + leapDays / 366 over the one denominator 365 x 366.
    return Charge(balancePennies, kDaysInACommonYear * kDaysInALeapYear,
                  commonDays * kDaysInALeapYear + leapDays * kDaysInACommonYear);
}

double WholePennyRate::InterestForYear(double balancePennies) const {
    return Charge(balancePennies, 1, 1);
}

double WholePennyRate::LevelPayment(double balancePennies, std::int32_t periods) const {
    if (periods <= 0) {
        return balancePennies / 0.0; // no payment can repay it
    }
    const bool exactRange = balancePennies >= 0.0 && balancePennies < kExactBalanceLimit;
    if (exactRange && m_annual.significand == 0) {
        return static_cast<double>(Rounded(
            {Wide(static_cast<std::int64_t>(balancePennies)), Wide(periods)}, Rounding::Up));
    }
    if (exactRange && periods == 1) {
        // One payment: the balance and its interest, rounded up to the penny.
        if (const std::optional<Fraction> interest =
                ExactInterest(balancePennies, m_annual, m_periodsPerYear)) {
            return balancePennies + static_cast<double>(Rounded(*interest, Rounding::Up));
        }
    }
    // balance x r / (1 - (1 + r)^-n)
    const long double balance = balancePennies;
    const long double level =
        m_perPeriod == 0.0L
            ? balance / periods
            : balance * m_perPeriod / -std::expm1(-static_cast<long double>(periods) * m_logGrowth);
    const long double nearest = std::nearbyint(level);
    if (std::fabs(level - nearest) <= std::fabs(level) * 1e-15L) {
        return static_cast<double>(nearest);
    }
    return Money::FromPennyFigure(level, Rounding::Up).Pennies();
}

double EqualPart(double totalPennies, std::int32_t part, std::int32_t parts) {
    if (parts <= 1) {
        return totalPennies;
    }
    const bool last = part >= parts;
    if (std::fabs(totalPennies) < kExactBalanceLimit) {
        const auto total = static_cast<std::int64_t>(totalPennies);
        const std::int64_t each = total / parts; // towards zero
        return static_cast<double>(last ? total - each * (parts - 1) : each);
    }
    // Beyond the exact range a penny is below the double's resolution.
    const long double each = std::trunc(static_cast<long double>(totalPennies) / parts);
    return static_cast<double>(last ? totalPennies - each * (parts - 1) : each);
}
