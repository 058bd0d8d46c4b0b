#pragma once

#include <string>

#include "plan/repayment_plan.h"

// A short summary of a plan for a terminal, in UTF-8 with "\n" line ends: the
// loan and its extras, the payments, periods paid, totals, what the
// overpayments save against the plan without them, allowance warnings and the
// warning of a growing balance.
std::string PlanSummaryText(const RepaymentPlan& plan);
