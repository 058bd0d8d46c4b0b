#pragma once

#include <string>

#include "calc/loan_terms.h"
#include "plan/plan_extras.h"
#include "plan/plan_solve.h"

// The answer of a solve in one line, in UTF-8, beginning with the answer and
// its unit, no other figure before it: "Overpay £240.99 a month from period 1
// to be repaid by period 216 (18 years)", "Borrow up to £199,999.87 at
// £1,000.00 a month", "Rate 4.50% (4.4987%) for £1,250.00 a month", "Repay in
// 17 years 2 months (206 payments) at £1,300.00 a month, the last £709.28".
// The command line prints it first and the planner shows it beside the goal.
std::string SolveAnswerText(const SolveAnswer& answer, const SolveGoal& goal);

// Why there is no answer, in one line without a final full stop: "a payment
// of £400.00 does not cover the first month's interest of £750.00", "already
// repaid by period 216 without overpaying", "not reachable: ...". terms and
// extras are those the solve was asked for.
std::string NoAnswerText(const NoAnswer& none, const SolveGoal& goal, const LoanTerms& terms,
                         const PlanExtras& extras);

// The goal's input that is wrong, with the name a reader knows it by
// ("Repaid by period", "In period", "Payment", "Interest to save"):
// "Repaid by period: 400 is outside the term (periods 1 to 300)".
std::string GoalInputErrorMessage(const GoalInputError& error);

// "a month", "a week", "a fortnight", "a quarter", "a year", "every two
// months", "every six months": how often a payment of this periodicity falls.
std::string PaymentFrequencyText(PayPeriodicity periodicity);
