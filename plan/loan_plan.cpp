#include "plan/loan_plan.h"

std::int32_t LoanPlan::PeriodsPerYear() const {
    return ::PeriodsPerYear(terms.periodicity);
}
