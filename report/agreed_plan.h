#pragma once

#include "calc/loan_terms.h"
#include "plan/loan_plan.h"

// The loan as agreed: payment and schedule exactly as the payment reports
// compute them, for the whole term. A term with no periods has no rows.
LoanPlan ComputeAgreedPlan(const LoanTerms& terms);
