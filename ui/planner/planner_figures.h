#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/loan_plan.h"
#include "ui/planner/planner_model.h"

// The figures the planner window shows beside the comparison, taken from a
// computed result: the notes in plain words, the year totals of the schedule
// and the points and axis of the balance chart. Plain C++, no Qt.

// The sums of one year of a plan's periods.
struct PlanYearTotal {
    std::int32_t year = 0; // counted from 1
    double payment = 0.0;
    double interest = 0.0;
    double principal = 0.0;
    double overpayment = 0.0;
    double closingBalance = 0.0; // the balance after the year's last period
};

// One total per year that has periods, in order; the last year may be partial.
std::vector<PlanYearTotal> YearTotals(const LoanPlan& plan);

// The year (counted from 1) a period falls in; 0 without periods a year.
std::int32_t YearOfPeriod(std::int32_t period, std::int32_t periodsPerYear);

struct BalancePoint {
    double years;   // time since the loan started
    double balance; // outstanding then
};

// The balance over time: the amount financed at 0, then the balance after each
// period. A plan of more periods than maxPoints is thinned to evenly spaced
// periods, always keeping the last.
std::vector<BalancePoint> BalancePoints(const LoanPlan& plan, std::size_t maxPoints);

// The years axis of the balance chart: from 0 to `end`, a tick every `step`
// years. It ends at the longer of the lines, rounded up to a tick; the step
// is the smallest of 1, 2, 5, 10, 20, 50, ... years that needs at most ten
// ticks, so any length reads the same way whatever was edited before.
struct YearAxis {
    double end = 1.0;
    double step = 1.0;
};
YearAxis YearAxisFor(double years);

// What the window says below the comparison, one paragraph each: the warning
// of a growing balance, and the years whose overpayments exceed the allowance
// with what was overpaid and what was allowed. Empty for a refused result.
std::vector<std::string> ResultNotes(const PlannerResult& result);
