#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/loan_plan.h"

// A loan year (counted from the first payment) whose overpayments exceed the
// share of the balance a lender lets the borrower repay early without charge.
struct AllowanceExcess {
    std::int32_t year;             // counted from 1: the loan year, or the calendar year's place
    double startBalance;           // outstanding at the start of the year
    double allowance;              // the percentage of it, to the penny
    double overpaid;               // overpayments and lump sums of the year, to the penny
    std::int32_t calendarYear = 0; // the calendar year (2026) when years are calendar years
};

// The years of a plan, among its first `years` (all of them when absent), in
// which the overpayments exceed percent % of the balance at the start of the
// year. A lender's allowance usually holds while a fixed rate lasts, which is
// what `years` is for. Amounts are compared in whole pennies, so an
// overpayment of exactly the allowance is within it.
// With calendar years (a plan with a start date), the years run 1 January to
// 31 December and the first is that of the first payment.
std::vector<AllowanceExcess> FindAllowanceExcesses(const LoanPlan& plan, double percent,
                                                   std::optional<std::int32_t> years,
                                                   bool calendarYears = false);
