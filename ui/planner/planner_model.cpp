#include "ui/planner/planner_model.h"

#include <utility>
#include <variant>

#include "calc/out_of_memory.h"

namespace {

PlannerResult ComputeOrThrow(const PlannerInputs& inputs) {
    PlannerResult result;
    auto outcome = ComputeRepaymentPlan(inputs.terms, inputs.extras, ComparisonRows::Keep);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        result.refusal = PlanInputErrorMessage(*error, inputs.terms.kind);
        return result;
    }
    result.planned = std::move(std::get<RepaymentPlan>(outcome));
    return result;
}

} // namespace

PlannerResult ComputePlannerResult(const PlannerInputs& inputs) {
    PlannerResult result;
    if (RunWithinMemory([&] { result = ComputeOrThrow(inputs); })) {
        return result;
    }
    PlannerResult refused;
    refused.refusal = "Out of memory.";
    return refused;
}
