#pragma once

#include <string_view>

#include "calc/loan_terms.h"

// Whether the figures of a loan's payment report (the payment, every row of
// the schedule and the totals) are finite numbers, and if not, which input
// is to blame: the rate, when even a sum of 1 overflows at it, otherwise the
// amount (for a mortgage, the price). The pages, the planner and the command
// line refuse such inputs with this one check.
enum class OverflowingInput { None, Amount, Rate };

OverflowingInput FindOverflowingInput(const LoanTerms& terms);

// What is wrong, worded to follow the input's name:
// "Interest rate, %: too large: the figures overflow".
inline constexpr std::string_view kFiguresOverflowProblem = "too large: the figures overflow";
