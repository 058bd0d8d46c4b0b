#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"

// What the repayment planner asks and what it shows, as plain values, and the
// one call that answers the question. The window reads its inputs into a
// PlannerInputs, hands it to ComputePlannerResult (on a worker thread) and
// shows the PlannerResult; nothing else in the window computes a plan.

// What the borrower changes beyond the terms, field for field as the plan
// engine takes it.

// A one-off payment on top of the scheduled payment of a period.
struct PlannerLumpSum {
    std::int32_t period = 0; // counted from 1
    double amount = 0.0;
};

// A new annual rate from a period on.
struct PlannerRateChange {
    std::int32_t period = 0; // the first period at the new rate, counted from 1
    double annualRate = 0.0; // percent
};

// What an overpayment buys: the same payment and an earlier end, or a lower
// payment and the same end.
enum class PlannerOverpaymentMode { ShortenTerm, LowerPayment };

struct PlannerExtras {
    double overpayment = 0.0; // paid in every period from..to
    std::int32_t overpaymentFrom = 1;
    std::optional<std::int32_t> overpaymentTo; // none: to the end of the term
    std::vector<PlannerLumpSum> lumpSums;
    std::vector<PlannerRateChange> rateChanges;
    double interestOnly = 0.0; // the part of the sum financed repaid only at the end
    PlannerOverpaymentMode mode = PlannerOverpaymentMode::ShortenTerm;
    bool wholePennies = false;
    std::optional<double> allowancePercent; // of the balance at the start of each year
};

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
    double interestSaved = 0.0;    // agreed total interest less the plan's
    std::int32_t periodsSaved = 0; // periods the plan ends earlier
    bool balanceGrows = false;     // a payment does not cover the interest
    // Years (counted from 1) whose overpayments exceed the allowance.
    std::vector<std::int32_t> allowanceExceededYears;
};

// Computes the plan and the agreed loan for the inputs. Pure: safe to call on
// any thread. Out of memory comes back as a refusal.
PlannerResult ComputePlannerResult(const PlannerInputs& inputs);
