#pragma once

#include <string>

#include "plan/repayment_plan.h"

// A short summary of a plan for a terminal, in UTF-8 with "\n" line ends: the
// loan and its extras, the comparison of the plan with the loan without
// overpaying, the payments of the plan, allowance warnings, the warning of a
// growing balance and notes on reading the figures.
std::string PlanSummaryText(const RepaymentPlan& plan);
