#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

#include "plan/deal_comparison.h"
#include "plan/plan_validation.h"
#include "plan/repayment_plan.h"
#include "report/report_text.h"

// The engine's answers as the tests take them: a refusal fails the test with
// the engine's own message and gives an empty answer, so that the test goes on
// to show what else differs.

inline RepaymentPlan ComputedPlan(const LoanTerms& terms, const PlanExtras& extras,
                                  ComparisonRows rows = ComparisonRows::Drop) {
    auto outcome = ComputeRepaymentPlan(terms, extras, rows);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        ADD_FAILURE() << "refused: " << PlanInputErrorMessage(*error, terms.kind);
        return {};
    }
    return std::get<RepaymentPlan>(std::move(outcome));
}

inline DealComparison ComparedDeals(const DealComparisonInputs& inputs) {
    auto outcome = CompareDeals(inputs);
    if (const auto* error = std::get_if<DealInputError>(&outcome)) {
        ADD_FAILURE() << "refused: " << error->problem;
        return {};
    }
    return std::get<DealComparison>(std::move(outcome));
}

// The independent side of the tests' money figures.

// The textbook level payment that repays a balance over the months left at an
// annual percentage rate (interest balance x rate / 12 each month).
inline double TextbookLevelPayment(double balance, double annualRate, int months) {
    const double r = annualRate / 1200.0;
    return r == 0.0 ? balance / months : balance * r / (1.0 - std::pow(1.0 + r, -months));
}

// An amount as the reports write it, two decimals, a negative zero as zero.
inline std::string Cents(double amount) {
    return FormatFixed2(amount + 0.0);
}

inline const std::string kPound = "\xC2\xA3"; // U+00A3 in UTF-8
