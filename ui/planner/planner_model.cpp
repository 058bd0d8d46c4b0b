#include "ui/planner/planner_model.h"

#include <cstdint>
#include <new>
#include <stdexcept>

namespace {

PlannerResult ComputeOrThrow(const PlannerInputs& inputs) {
    PlannerResult result;
    // The what-if inputs are not applied yet: the plan is the loan as agreed.
    result.plan = ComputeAgreedPlan(inputs.terms);
    result.agreed = ComputeAgreedPlan(inputs.terms);
    result.interestSaved = result.agreed.totalInterest - result.plan.totalInterest;
    result.periodsSaved = static_cast<std::int32_t>(result.agreed.rows.size()) -
                          static_cast<std::int32_t>(result.plan.rows.size());
    return result;
}

} // namespace

PlannerResult ComputePlannerResult(const PlannerInputs& inputs) {
    try {
        return ComputeOrThrow(inputs);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    PlannerResult refused;
    refused.refusal = "Out of memory.";
    return refused;
}
