#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/loan_plan.h"
#include "ui/planner/planner_model.h"

// The figures the planner window and its report show, taken from a computed
// result: the comparison lines, the notes in plain words, the year totals of
// the schedule and the points of the balance chart. Plain C++, no Qt.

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

// The scheduled payment in force at the end: that of the period before the
// last, as the last period only settles what is left. 0 without periods.
double LastRegularPayment(const LoanPlan& plan);

struct BalancePoint {
    double years;   // time since the loan started
    double balance; // outstanding then
};

// The balance over time: the amount financed at 0, then the balance after each
// period. A plan of more periods than maxPoints is thinned to evenly spaced
// periods, always keeping the last.
std::vector<BalancePoint> BalancePoints(const LoanPlan& plan, std::size_t maxPoints);

// One line of the comparison: what it is, the plan's figure, the agreed loan's.
struct ComparisonLine {
    std::string label;
    std::string plan;
    std::string agreed;
};

// Payment (and the last payment, if either changes), term, total paid, total
// interest, interest saved and time saved. Empty for a refused result.
std::vector<ComparisonLine> ComparisonLines(const PlannerResult& result);

// The refusal, the balance-grows flag and the allowance warnings, each as one
// sentence.
std::vector<std::string> ResultNotes(const PlannerResult& result);
