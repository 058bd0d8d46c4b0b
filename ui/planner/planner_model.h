#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"
#include "plan/plan_extras.h"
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
};

struct PlannerResult {
    // Set when the inputs were refused: a message naming the input; nothing
    // else is meaningful then.
    std::string refusal;
    LoanPlan plan;   // with the what-if inputs
    LoanPlan agreed; // the loan as agreed, nothing changed
    // The rest of what the engine worked out; its rows are in plan.
    RepaymentPlan planned;
    double interestSaved = 0.0;    // agreed total interest less the plan's
    std::int32_t periodsSaved = 0; // periods the plan ends earlier
    bool balanceGrows = false;     // a payment does not cover the interest
    // Years (counted from 1) whose overpayments exceed the allowance.
    std::vector<std::int32_t> allowanceExceededYears;
};

// Computes the plan and the agreed loan for the inputs. Pure: safe to call on
// any thread. Out of memory comes back as a refusal.
PlannerResult ComputePlannerResult(const PlannerInputs& inputs);
