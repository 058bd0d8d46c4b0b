#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/loan_plan.h"

// A loan year (counted from the first payment) whose overpayments exceed the
// share of the balance a lender lets the borrower repay early without charge.
struct AllowanceExcess {
    std::int32_t year;
    double startBalance; // outstanding at the start of the year
    double allowance;    // the percentage of it, to the penny
    double overpaid;     // overpayments and lump sums of the year, to the penny
};

// The years of a plan, among its first `years` (all of them when absent), in
// which the overpayments exceed percent % of the balance at the start of the
// year. A lender's allowance usually holds while a fixed rate lasts, which is
// what `years` is for. Amounts are compared in whole pennies, so an
// overpayment of exactly the allowance is within it.
std::vector<AllowanceExcess> FindAllowanceExcesses(const LoanPlan& plan, double percent,
                                                   std::optional<std::int32_t> years);
