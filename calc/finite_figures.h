#pragma once

#include <string_view>

#include "calc/loan_terms.h"

// Whether the figures of a loan's payment report (the down payment, the
// payment, every row of the schedule and the totals) are finite numbers, and
// if not, which input is to blame: the one that contributes most to the
// overflow. Every figure is the sum financed times what a sum of 1 comes to at
// the rate over the term, so the rate is to blame when that factor is the
// larger (or overflows alone); otherwise the amount (for a mortgage, the price,
// or the percentage down when the share of the price it leaves to finance, or
// the down payment, is what is out of bounds). The pages, the planner and the
// command line refuse such inputs with this one check.
enum class OverflowingInput { None, Amount, PercentDown, Rate };

OverflowingInput FindOverflowingInput(const LoanTerms& terms);

// What is wrong, worded to follow the input's name:
// "Interest rate, %: too large: the figures overflow".
inline constexpr std::string_view kFiguresOverflowProblem = "too large: the figures overflow";
