#pragma once

#include <cstddef>
#include <span>

// The annual percentage rate of a loan: the rate X, in percent, at which the
// money lent equals the charges paid when it is lent plus every payment
// discounted to that day,
//   lent = charges + sum of payments[k] / (1 + X)^t(k),
// where t(k), the time of payment k in years, is firstYears + k * stepYears
// (payments fall a regular period apart: 1/12 of a year for a month, 1/52 for
// a week). Solved by bisection to well below a hundredth of a percent.
double AnnualPercentageRate(double lent, double charges, std::span<const double> payments,
                            double firstYears, double stepYears);
