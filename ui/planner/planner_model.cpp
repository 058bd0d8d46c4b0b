#include "report/agreed_plan.h"
#include "ui/planner/planner_model.h"

#include <cstdint>
#include <utility>
#include <variant>

#include "calc/out_of_memory.h"

namespace {

PlannerResult ComputeOrThrow(const PlannerInputs& inputs) {
    PlannerResult result;
    auto outcome = ComputeRepaymentPlan(inputs.terms, inputs.extras);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        result.refusal = PlanInputErrorMessage(*error, inputs.terms.kind);
        return result;
    }
    result.planned = std::move(std::get<RepaymentPlan>(outcome));
    result.plan = std::move(result.planned.plan);
    result.planned.plan.rows.clear();
    result.agreed = ComputeAgreedPlan(inputs.terms);
    // The saving is that of the whole change against the loan as agreed, as
    // the comparison beside it shows.
    result.interestSaved = result.agreed.totalInterest - result.plan.totalInterest;
    result.periodsSaved = static_cast<std::int32_t>(result.agreed.rows.size()) -
                          static_cast<std::int32_t>(result.plan.rows.size());
    result.balanceGrows = result.planned.balanceGrows;
    for (const AllowanceExcess& excess : result.planned.allowanceExcesses) {
        result.allowanceExceededYears.push_back(excess.year);
    }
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
