#pragma once

#include <functional>

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"

// The loan as agreed: payment and schedule exactly as the payment reports
// compute them, for the whole term. A term with no periods has no rows.
LoanPlan ComputeAgreedPlan(const LoanTerms& terms);

// The same rows handed to visit one by one, none kept: the plan that comes
// back has the payment and totals but no rows.
LoanPlan WalkAgreedPlan(const LoanTerms& terms, const std::function<void(const PlanRow&)>& visit);
