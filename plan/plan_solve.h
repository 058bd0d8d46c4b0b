#pragma once

#include <atomic>
#include <cstdint>
#include <variant>

#include "calc/loan_terms.h"
#include "plan/plan_extras.h"
#include "plan/plan_validation.h"
#include "plan/repayment_plan.h"

// Solving a plan for the one figure a borrower wants to know, on the plan
// engine's own schedule, so that lump sums, rate changes, an interest-only
// part and whole pennies all count. Money is found to the penny, a term to the
// period, a rate to 0.0001 %: the answer is the smallest (for the amount the
// largest) value on that grid that meets the goal, found by a search between
// a value that misses and one that meets it, and the next value down (for the
// amount, up) misses it.

enum class SolveFor {
    Overpayment, // the regular overpayment that repays the loan by a period
    LumpSum,     // the lump sum in a period (in place of any there) that repays it by a period
    Term,        // how long the loan runs at a regular payment
    Amount,      // the most that can be borrowed (for a mortgage, the price) with every payment,
                 // the last included (but for an interest-only part it repays), at most a payment
    Rate,        // the annual rate a payment implies
    OverpaymentToSave, // the regular overpayment that saves an amount of interest
};

// What is asked, and its target.
struct SolveGoal {
    SolveFor unknown = SolveFor::Overpayment;
    std::int32_t byPeriod = 0;   // Overpayment, LumpSum: repaid in this period or before
    std::int32_t lumpPeriod = 0; // LumpSum: the period the lump sum is paid in
    double payment = 0.0;        // Term, Amount, Rate: the payment a period
    double interestToSave = 0.0; // OverpaymentToSave
};

// The goal's own inputs, for a caller to name the one that is wrong.
enum class GoalInput { By, In, Payment, Save };

struct GoalInputError {
    GoalInput input;
    std::string problem; // "is outside the term (periods 1 to 300)"
};

// The answer and the plan with it applied.
struct SolveAnswer {
    SolveFor unknown = SolveFor::Overpayment;
    // In the unit of the unknown: money in the loan's currency (whole
    // pennies), a rate in percent (a multiple of 0.0001), a term in periods.
    double value = 0.0;
    // The plan's inputs with the answer in them, and that plan, computed:
    // the overpayment set, the lump sum in place of its period's, the amount, rate or (for a term)
    // the regular payment and the whole years that hold it set.
    LoanTerms terms;
    PlanExtras extras;
    RepaymentPlan plan;
};

// Why there is no answer, with the figures that show it.
enum class NoAnswerReason {
    PaymentBelowInterest, // the payment does not cover a period's interest
    AlreadyMet,           // met already without the unknown: repaid by then, or saved
    StartsTooLate,        // the overpayments or the lump sum start after the target period
    NotReachable,         // not met even at the largest value: repaying everything at once
    NotRepaidInHorizon,   // a payment that repays nothing within kSolveHorizonYears
    NoRateLowEnough,      // no rate gives a payment that low
    NoRateHighEnough,     // no rate gives a payment that high
    TooLittleToBorrow,    // the payment does not repay even the smallest amount
};

struct NoAnswer {
    NoAnswerReason reason;
    std::int32_t period = 0; // the period concerned (the one whose interest, where it starts)
    double figure = 0.0;     // the interest not covered, the interest saved at best, ...
};

using SolveOutcome = std::variant<SolveAnswer, NoAnswer, PlanInputError, GoalInputError>;

// A term is looked for up to this many years, or the loan's own term when it
// is longer.
inline constexpr std::int32_t kSolveHorizonYears = 100;

// How far a solve has gone, for a caller to show while it runs on another
// thread: the share, in percent, of the search's halvings made so far.
struct SolveProgress {
    std::atomic<int> percent{0};
};

// Solves the plan of terms and extras for goal.unknown. The terms' and
// extras' value of the unknown is ignored (for a term: the years, and the
// regular payment, which becomes goal.payment). Inputs the plan cannot be
// made with are refused as ComputeRepaymentPlan refuses them; the goal's as
// GoalInputError. Pure but for progress, which it updates when given: safe to
// call on any thread.
SolveOutcome SolvePlan(const LoanTerms& terms, const PlanExtras& extras, const SolveGoal& goal,
                       SolveProgress* progress = nullptr);
