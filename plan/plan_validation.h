#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/loan_terms.h"
#include "plan/plan_extras.h"

// The inputs of a plan, so that a caller can point at the one that is wrong
// (a command-line option, a field of a window).
enum class PlanInput {
    Amount, // the loan amount, or the sale price of a home
    PercentDown,
    Years,
    Periodicity,
    Rate,
    Overpayment,
    OverpaymentFrom,
    OverpaymentTo,
    LumpSum,    // index says which, in the order given
    RateChange, // index says which, in the order given
    InterestOnly,
    Allowance,
    AllowanceYears,
    Payment, // the regular payment chosen instead of the level payment
    StartDate,
    InterestBasis,
    AllowanceYear, // loan or calendar years
};

// Why a plan cannot be made.
struct PlanInputError {
    PlanInput input;
    std::size_t index = 0; // the lump sum's or rate change's place in its list
    std::string problem;   // what is wrong, without the input's name: "must not be negative"
};

// "Lump sum 2: period 400 is outside the term (periods 1 to 300)".
std::string PlanInputErrorMessage(const PlanInputError& error, LoanKind kind);

// Whole pennies are counted exactly in a double up to 2^53 pennies.
inline constexpr double kMaxWholePennyAmount = 90'071'992'547'409.91;

// The first input that makes the plan impossible, checked in the order of the
// enumeration, or nothing when the plan can be computed. Refused: non-finite
// numbers; an amount financed of 0 or less; a percentage down outside 0 to
// under 100; fewer than 1 or more than kMaxCalculatedPeriods periods; an annual
// rate of -100 or less; negative overpayments, lump sums or allowance; periods
// outside the term; an overpayment that ends before it starts; two rate
// changes in one period; an interest-only part outside 0 to the sum financed;
// an allowance above 100 % or for fewer than 1 year; a regular payment of 0 or less; a start date
// that is no day or outside kFirstStartYear to kLastStartYear; daily interest or calendar
// allowance years without a start date; with whole pennies, an amount financed too large
// to count them.
std::optional<PlanInputError> ValidatePlan(const LoanTerms& terms, const PlanExtras& extras);
