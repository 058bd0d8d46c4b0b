#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"
#include "plan/overpayment_allowance.h"
#include "plan/payment_steps.h"
#include "plan/plan_extras.h"
#include "plan/plan_validation.h"

// The headline figures of a schedule, worked out as it is paid.
struct PlanFigures {
    double payment = 0.0; // the payment due in period 1
    // The payment in force in each stretch: that of period 1 and every change
    // after it (a rate change, a payment lowered after an overpayment, the
    // interest-only interest alone once the rest is repaid). The last period
    // paid, which settles what is left, is not a stretch of its own.
    std::vector<PaymentStep> payments;
    PaymentStep lastPayment; // the last period paid; period 0 when none is
    std::int32_t periodsPaid = 0;
    double totalInterest = 0.0;
    double totalPaid = 0.0;
};

inline constexpr std::string_view kBalanceGrowsWarning =
    "the payment does not cover the interest: the balance grows";

// A loan worked out with a borrower's extras.
struct RepaymentPlan {
    // The schedule with the extras: one row per period actually paid, the
    // balance never negative and 0 after the last row. payment is the payment
    // due in period 1 (with an interest-only part, its interest included).
    LoanPlan plan;
    PlanFigures figures; // of plan
    PlanExtras extras;
    std::int32_t termPeriods = 0; // years x periods a year
    // What the plan is compared with, everywhere it is shown: the same loan
    // with the same rate changes, interest-only part and rounding, without
    // overpayments and lump sums. comparison holds its rows only when they
    // were asked for (ComparisonRows::Keep, or some of them with Thinned);
    // its totals always.
    LoanPlan comparison;
    PlanFigures withoutOverpayments;
    // Some period's payment is less than its interest.
    bool balanceGrows = false;
    std::int32_t firstGrowingPeriod = 0;
    // Loan years whose overpayments exceed the allowance; empty without one.
    std::vector<AllowanceExcess> allowanceExcesses;

    // A trial plan (ComputePlanTrial) stopped before its end, once it was
    // decided: its figures are of the periods paid so far, and it has no rows.
    bool cutShort = false;

    std::int32_t PeriodsPaid() const { return static_cast<std::int32_t>(plan.rows.size()); }
    double InterestSaved() const { return withoutOverpayments.totalInterest - plan.totalInterest; }
    std::int32_t PeriodsSaved() const { return withoutOverpayments.periodsPaid - PeriodsPaid(); }
};

// What the comparison keeps of its schedule: nothing, every row, or (for a
// chart) about kThinnedComparisonRows of them, evenly spaced by period, the
// last always among them.
enum class ComparisonRows { Drop, Keep, Thinned };
inline constexpr std::int32_t kThinnedComparisonRows = 8192;

// The plan for a loan's terms and extras, or the first input that makes it
// impossible (see ValidatePlan; figures too large for a double are refused
// too). With no extras and whole pennies off, the payment is bit for bit the
// reports' payment and the rows are the reports' schedule to the cent.
//
// A rate change from period i sets the payment from then on. When
// overpayments shorten the term it is the payment the loan without
// overpayments has from period i, so the borrower goes on paying what the
// contract asks (plus the overpayments) and keeps the time saved; when they
// lower the payment it is the level payment of the balance over the periods
// left of the term. A change to the rate already in force changes nothing.
// A regular payment chosen in the extras replaces the level payment
// throughout, rate changes included.
std::variant<RepaymentPlan, PlanInputError>
ComputeRepaymentPlan(const LoanTerms& terms, const PlanExtras& extras,
                     ComparisonRows comparisonRows = ComparisonRows::Drop);

// Where a trial plan may stop: once it has paid lastPeriod, or once a payment
// that is not its last exceeds paymentCeiling. A search asks only whether a
// plan meets its goal, which such a stop decides.
struct PlanTrialLimits {
    std::int32_t lastPeriod = std::numeric_limits<std::int32_t>::max();
    double paymentCeiling = std::numeric_limits<double>::infinity();
};

// The plan of ComputeRepaymentPlan as a search tries it: the same figures
// (figures.periodsPaid, the payments, the totals, the plan without
// overpaying), the same refusals, but no rows and no allowance check; cut
// short (RepaymentPlan::cutShort) where the limits say.
std::variant<RepaymentPlan, PlanInputError>
ComputePlanTrial(const LoanTerms& terms, const PlanExtras& extras, const PlanTrialLimits& limits);

// Trials of one loan (one set of terms, rate changes, interest-only part,
// rounding and interest basis) that differ only in their overpayments and lump
// sums: the loan without them is worked out once, at the first trial that
// overpays, and shared by the others.
class OverpaymentTrials {
public:
    OverpaymentTrials();
    ~OverpaymentTrials();
    OverpaymentTrials(const OverpaymentTrials&) = delete;
    OverpaymentTrials& operator=(const OverpaymentTrials&) = delete;

    // As ComputePlanTrial.
    std::variant<RepaymentPlan, PlanInputError>
    Try(const LoanTerms& terms, const PlanExtras& extras, const PlanTrialLimits& limits);

    struct Plain; // the loan without overpaying, once worked out

private:
    std::unique_ptr<Plain> m_plain;
};
