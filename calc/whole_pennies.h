#pragma once

#include <cstdint>

#include "calc/rounding.h"

// Whole-penny arithmetic as a lender's statement does it: balances are whole
// pennies, the interest of a period is worked out exactly from the annual
// rate as it was typed (a decimal, so 8.6 % is 86/1000, not the binary double
// nearest to it) and rounded to a whole penny by the lender's rule: to the
// nearest with halves away from zero (the usual), down or up.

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
    // Each interest charge is rounded to a whole penny by `rounding`.
    WholePennyRate(const DecimalRate& annualRate, std::int32_t periodsPerYear,
                   Rounding rounding = Rounding::Nearest);

    // The interest of one period on balancePennies (a whole number of
    // pennies): balance x rate % / periods a year, exact, rounded to a whole
    // penny. Balances too large for exact arithmetic (beyond 2^62 pennies)
    // are worked out in long double.
    double Interest(double balancePennies) const;
    // The same for an interest charged by the day: balance x rate % x days /
    // 365, exact, rounded to a whole penny.
    double InterestForDays(double balancePennies, std::int32_t days) const;
    // The same with each day counted over the length of its own year:
    // balance x rate % x (commonDays / 365 + leapDays / 366), exact, rounded
    // once to a whole penny.
    double InterestForYearDays(double balancePennies, std::int32_t commonDays,
                               std::int32_t leapDays) const;
    // A whole year's interest on balancePennies: balance x rate %, exact,
    // rounded to a whole penny.
    double InterestForYear(double balancePennies) const;

    // The level payment that repays balancePennies in `periods` payments,
    // rounded up to a whole penny. Where the level payment is a whole number
    // of pennies (a rate of 0 and a balance that divides evenly, one payment
    // whose interest is whole pennies) it is exactly that number; other level
    // payments are worked out in long double, and one within a relative
    // 1e-15 of a whole penny counts as that penny.
    double LevelPayment(double balancePennies, std::int32_t periods) const;

private:
    double Charge(double balancePennies, std::int32_t yearParts, std::int32_t weight) const;

    DecimalRate m_annual;
    Rounding m_rounding = Rounding::Nearest;
    std::int32_t m_periodsPerYear = 1;
    long double m_perPeriod = 0.0L; // the rate per period, nearly
    long double m_logGrowth = 0.0L; // log(1 + rate per period)
};

// Part `part` (from 1) of `parts` equal parts of totalPennies, in whole
// pennies, so that the parts add up to the total exactly: every part is the
// total / parts cut towards zero to a whole penny, and the last part also
// carries the pennies left over (fewer than `parts`, of the total's sign).
double EqualPart(double totalPennies, std::int32_t part, std::int32_t parts);
