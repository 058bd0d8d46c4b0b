#pragma once

#include <string>

#include "plan/repayment_plan.h"

// One line naming the loan a plan is for, in UTF-8: "Loan of £250,000.00 over
// 15 years, Monthly (180 payments), at 8%"; a mortgage names its price and
// down payment.
std::string PlanLoanDescription(const RepaymentPlan& plan);

// The borrower's extras, one short phrase each ("Overpayment of £200.00 a
// period, periods 1 to 180"); none for a plan without extras.
std::vector<std::string> PlanExtrasDescription(const RepaymentPlan& plan);
