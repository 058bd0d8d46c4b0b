#pragma once

#include <cstdint>

// Whole-penny arithmetic as a lender's statement does it: balances are whole
// pennies, the interest of a period is worked out exactly from the annual
// rate as it was typed (a decimal, so 8.6 % is 86/1000, not the binary double
// nearest to it) and rounded to the nearest penny with halves away from zero.

// An annual rate in percent as a decimal: significand x 10^exponent.
struct DecimalRate {
    std::int64_t significand = 0;
    std::int32_t exponent = 0;
};

// The decimal a rate was typed as: the shortest decimal that reads back as
// the same double (what anyone typing up to 15 significant digits typed).
DecimalRate DecimalRateOf(double annualRate);

// An annual rate applied to whole pennies, period by period.
class WholePennyRate {
public:
    WholePennyRate() = default;
    WholePennyRate(const DecimalRate& annualRate, std::int32_t periodsPerYear);

    // The interest of one period on balancePennies (a whole number of
    // pennies): balance x rate % / periods a year, exact, to the nearest
    // penny, halves away from zero. Balances too large for exact arithmetic
    // (beyond 2^62 pennies) are worked out in long double.
    double Interest(double balancePennies) const;
    // The same for an interest charged by the day: balance x rate % x days /
    // 365, exact, to the nearest penny, halves away from zero.
    double InterestForDays(double balancePennies, std::int32_t days) const;

    // The level payment that repays balancePennies in `periods` payments,
    // rounded up to a whole penny. Where the level payment is a whole number
    // of pennies (a rate of 0 and a balance that divides evenly, one payment
    // whose interest is whole pennies) it is exactly that number; other level
    // payments are worked out in long double, and one within a relative
    // 1e-15 of a whole penny counts as that penny.
    double LevelPayment(double balancePennies, std::int32_t periods) const;

private:
    DecimalRate m_annual;
    std::int32_t m_periodsPerYear = 1;
    long double m_perPeriod = 0.0L; // the rate per period, nearly
    long double m_logGrowth = 0.0L; // log(1 + rate per period)
};
