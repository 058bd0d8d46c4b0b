#pragma once

#include <string>
#include <vector>

#include "plan/repayment_plan.h"

// One line naming the loan a plan is for, in UTF-8: "Loan of £250,000.00 over
// 15 years, Monthly (180 payments), at 8%"; a mortgage names its price and
// down payment.
std::string PlanLoanDescription(const RepaymentPlan& plan);

// The borrower's extras, one short phrase each ("Overpayment of £200.00 a
// period, periods 1 to 180"); none for a plan without extras.
std::vector<std::string> PlanExtrasDescription(const RepaymentPlan& plan);

// The overpayment allowance and the years it is checked over: "10% of the
// balance at the start of each year, checked over years 1 to 2". Empty
// without an allowance.
std::string AllowanceText(const RepaymentPlan& plan);

// What a reader needs to know to read the figures: what the plan is compared
// with, and how a rate change sets the payment. One sentence each.
std::vector<std::string> PlanNotes(const RepaymentPlan& plan);
