#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "plan/repayment_plan.h"

// One year of a plan set out as a lender's annual statement, in UTF-8 text
// with "\n" line ends: the balance brought forward, each payment with its date
// (its period without a start date), the interest charged, the overpayments,
// and the balance carried forward, then the year's totals. Its figures are
// the schedule's rows in the whole pennies they are printed as, and they add
// up as printed: the totals are the sums of the rows shown, and each balance
// is the one before it with the row's interest added and its payment and
// overpayment taken off (the interest shown takes up the pennies that
// rounding each figure of a full-precision schedule leaves). The year is a loan year, or with
// calendar allowance years a calendar year (2026), as the plan counts its years.
struct StatementYearError {
    std::string problem; // "year 30 is after the last payment (year 25)"
};

// The years a plan has statements for: loan years 1 to the year of its last
// payment, or with calendar allowance years the calendar years of its first
// and last payments. A plan without payments has none (last < first).
struct StatementYears {
    std::int32_t first = 1;
    std::int32_t last = 0;
    bool calendar = false; // calendar years (2026), not loan years
};
StatementYears PlanStatementYears(const RepaymentPlan& plan);

std::variant<std::string, StatementYearError> PlanStatementText(const RepaymentPlan& plan,
                                                                std::int32_t year);
