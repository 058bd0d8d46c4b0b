#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/repayment_plan.h"

// The figures of a plan beside those of the same loan without overpaying,
// as text. The planner window, the text summary and the printable report all
// show these lines, so that each figure reads the same everywhere.

inline constexpr std::string_view kThisPlanColumn = "This plan";
inline constexpr std::string_view kWithoutOverpayingColumn = "Without overpaying";

// The labels of the lines that say when each balance reaches zero.
inline constexpr std::string_view kTimeToRepayLine = "Time to repay";
inline constexpr std::string_view kRepaidByLine = "Repaid by"; // with a start date

// One line: what it is, the plan's figure, the loan's without overpaying
// (empty for a line about the difference between the two).
struct ComparisonLine {
    std::string label;
    std::string plan;
    std::string withoutOverpaying;
};

// Payment, last payment, time to repay, total paid, total interest, interest
// saved and time saved.
std::vector<ComparisonLine> PlanComparisonLines(const RepaymentPlan& plan);

// The payment in force in each stretch: "£1,111.66", "£1,111.66, then
// £1,176.65 from period 25"; beyond three stretches the first, how many
// changes follow and the last.
std::string PaymentStretchesText(const std::vector<PaymentStep>& payments, std::string_view symbol);

// The allowance check in a sentence: "Overpayments stay within the allowance
// of ..." or, when some years exceed it, "Overpayments above the allowance of
// ...:" to be followed by those years. Empty without an allowance.
std::string AllowanceSummaryText(const RepaymentPlan& plan);

// The years whose overpayments exceed the allowance, one sentence each:
// "Year 1: overpaid £12,400.00, allowance £20,000.00".
std::vector<std::string> AllowanceExcessTexts(const RepaymentPlan& plan);
