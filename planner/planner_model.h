#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/plan_extras.h"
#include "plan/plan_solve.h"
#include "plan/repayment_plan.h"

// What the repayment planner asks and what it shows, as plain values, and the
// one call that answers the question. The window reads its inputs into a
// PlannerInputs, hands it to ComputePlannerResult (on a worker thread) and
// shows the PlannerResult; nothing else in the window computes a plan.

// What the borrower changes beyond the terms, as the plan engine takes it.
using PlannerLumpSum = LumpSum;
using PlannerRateChange = RateChange;
using PlannerOverpaymentMode = OverpaymentMode;
using PlannerExtras = PlanExtras;

struct PlannerInputs {
    LoanTerms terms;
    PlannerExtras extras;
    // What the borrower wants to know about the plan, when anything.
    std::optional<SolveGoal> goal;
};

// The sums of one year of a plan's periods.
struct PlanYearTotal {
    std::int32_t year = 0;        // counted from 1
    std::int32_t firstPeriod = 0; // the year's first and last periods paid
    std::int32_t lastPeriod = 0;
    double payment = 0.0;
    double interest = 0.0;
    double principal = 0.0;
    double overpayment = 0.0;
    double closingBalance = 0.0; // the balance after the year's last period
};

struct PlannerResult {
    // Set when the inputs were refused: a message naming the input; nothing
    // else is meaningful then.
    std::string refusal;
    // The plan with the what-if inputs, its comparison (with rows enough for
    // the chart) and every figure the window shows.
    RepaymentPlan planned;
    // The goal solved on the inputs, when there was a goal, and what the
    // window says of it in one line: the answer, why there is none, or the
    // goal's input or the plan input the solve refused.
    std::optional<SolveOutcome> solved;
    std::string goalText;
    // The plan's year totals (YearTotals), as the schedule shows them between
    // its years: worked out with the plan, so that showing a plan of any
    // length reads only the rows on the screen.
    std::vector<PlanYearTotal> yearTotals;

    const LoanPlan& Plan() const { return planned.plan; }
    const LoanPlan& Comparison() const { return planned.comparison; }
};

// Computes the plan and its comparison for the inputs, and solves their goal
// when the plan could be made. A lump sum goal asks for all that is paid in
// its period: lump sums already in that period are left out of its solve, as
// its answer replaces them. Pure but for progress, which the solve updates when
// given: safe to call on any thread. Out of memory comes back as a refusal.
PlannerResult ComputePlannerResult(const PlannerInputs& inputs, SolveProgress* progress = nullptr);
