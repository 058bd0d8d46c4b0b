#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/loan_plan.h"
#include "planner/planner_model.h"

// The figures the planner window shows beside the comparison, taken from a
// computed result: the notes in plain words, the year totals of the schedule
// and the points and axis of the balance chart. Plain C++, no Qt.

// One total per year that has periods, in order; the last year may be partial.
std::vector<PlanYearTotal> YearTotals(const LoanPlan& plan);

// The year (counted from 1) a period falls in; 0 without periods a year.
std::int32_t YearOfPeriod(std::int32_t period, std::int32_t periodsPerYear);

struct BalancePoint {
    double
        years; // time since the loan started; with a start date, the calendar time (CalendarYears)
    double balance; // outstanding then
};

// The balance over time: the amount financed at the start, then the balance
// after each period, at its payment. A plan of more periods than maxPoints is
// thinned to evenly spaced periods, always keeping the last.
std::vector<BalancePoint> BalancePoints(const LoanPlan& plan, std::size_t maxPoints);

// The years axis of the balance chart: from 0 to `end`, a tick every `step`
// years. It ends at the longer of the lines, rounded up to a tick; the step
// is the smallest of 1, 2, 5, 10, 20, 50, ... years that needs at most
// maxSteps steps (ten unless said), so any length reads the same way
// whatever was edited before.
struct YearAxis {
    double start = 0.0;
    double end = 1.0;
    double step = 1.0;
};
YearAxis YearAxisFor(double years, int maxSteps = 10);

// A day as a point in calendar time, in years: 2025.0 is 1 January 2025, and
// each day of a year is its equal share of it.
double CalendarYears(const CalendarDate& date);

// The axis of a plan with dates, in calendar years: from the first calendar
// year's start, a tick on 1 January every step years (chosen as YearAxisFor
// chooses it), to the tick at or after `last`.
YearAxis CalendarYearAxisFor(double first, double last, int maxSteps);

// Above this the balance axis writes amounts in scientific notation
// ("1.0e+308") rather than in hundreds of digits.
inline constexpr double kCompactAmountsFrom = 1e15;

// What the window says below the comparison, one paragraph each: the warning
// of a growing balance, and the years whose overpayments exceed the allowance
// with what was overpaid and what was allowed. Empty for a refused result.
std::vector<std::string> ResultNotes(const PlannerResult& result);
