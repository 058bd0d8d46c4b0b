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

// The interest of one period on balancePennies (a whole number of pennies):
// balance x rate % / periodsPerYear, exact, to the nearest penny, halves away
// from zero. Balances too large for exact arithmetic (beyond 2^62 pennies)
// are worked out in long double.
double PennyInterest(double balancePennies, const DecimalRate& annualRate,
                     std::int32_t periodsPerYear);

// The level payment that repays balancePennies in `periods` payments at the
// rate, rounded up to a whole penny. Where the level payment is a whole
// number of pennies (a rate of 0 and a balance that divides evenly, one
// payment whose interest is whole pennies) it is exactly that number; other
// level payments are worked out in long double, and one within a relative
// 1e-15 of a whole penny counts as that penny.
double WholePennyPayment(double balancePennies, const DecimalRate& annualRate,
                         std::int32_t periodsPerYear, std::int32_t periods);
