#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"
#include "plan/overpayment_allowance.h"
#include "plan/plan_extras.h"
#include "plan/plan_validation.h"

// The headline figures of a plan.
struct PlanFigures {
    double payment = 0.0; // the payment due in period 1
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
    PlanExtras extras;
    std::int32_t termPeriods = 0; // years x periods a year
    // The same loan, rate changes and interest-only part without overpayments
    // or lump sums: what the extras are compared with.
    PlanFigures withoutOverpayments;
    // Some period's payment is less than its interest.
    bool balanceGrows = false;
    std::int32_t firstGrowingPeriod = 0;
    // Loan years whose overpayments exceed the allowance; empty without one.
    std::vector<AllowanceExcess> allowanceExcesses;

    PlanFigures Figures() const;
    std::int32_t PeriodsPaid() const { return static_cast<std::int32_t>(plan.rows.size()); }
    double InterestSaved() const { return withoutOverpayments.totalInterest - plan.totalInterest; }
    std::int32_t PeriodsSaved() const { return withoutOverpayments.periodsPaid - PeriodsPaid(); }
};

// The plan for a loan's terms and extras, or the first input that makes it
// impossible (see ValidatePlan; figures too large for a double are refused
// too). With no extras and whole pennies off, the payment is bit for bit the
// reports' payment and the rows are the reports' schedule to the cent.
std::variant<RepaymentPlan, PlanInputError> ComputeRepaymentPlan(const LoanTerms& terms,
                                                                 const PlanExtras& extras);
