#pragma once

#include <string>
#include <string_view>

#include "plan/repayment_plan.h"

inline constexpr std::string_view kPlanReportTitle = "Repayment Plan";

// The plan as a printable HTML document in UTF-8: the loan and its extras,
// the comparison with the loan without overpaying, the payments, warnings,
// notes on reading the figures, then the schedule
// with a total row after each year and a grand total. Plain tables, sizes in
// CSS pixels, no scripts and no external resources; amounts to the penny with
// thousands separators.
std::string PlanReportHtml(const RepaymentPlan& plan);
