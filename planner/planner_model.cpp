#include "planner/planner_model.h"

#include <utility>
#include <variant>
#include <vector>

#include "calc/out_of_memory.h"
#include "planner/planner_figures.h"
#include "report/solve_text.h"

namespace {

std::string GoalText(const SolveOutcome& outcome, const SolveGoal& goal, const LoanTerms& terms,
                     const PlannerExtras& extras) {
    if (const auto* answer = std::get_if<SolveAnswer>(&outcome)) {
        return SolveAnswerText(*answer, goal);
    }
    if (const auto* none = std::get_if<NoAnswer>(&outcome)) {
        return "No answer: " + NoAnswerText(*none, goal, terms, extras);
    }
    if (const auto* error = std::get_if<GoalInputError>(&outcome)) {
        return GoalInputErrorMessage(*error);
    }
    // The plan itself was made: an input only the solve cannot take, such as
    // an interest-only part when solving for the term.
    return PlanInputErrorMessage(std::get<PlanInputError>(outcome), terms.kind);
}

PlannerResult ComputeOrThrow(const PlannerInputs& inputs, SolveProgress* progress) {
    PlannerResult result;
    auto outcome = ComputeRepaymentPlan(inputs.terms, inputs.extras, ComparisonRows::Thinned);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        result.refusal = PlanInputErrorMessage(*error, inputs.terms.kind);
        return result;
    }
    result.planned = std::move(std::get<RepaymentPlan>(outcome));
    result.yearTotals = YearTotals(result.planned.plan);
    if (inputs.goal) {
        result.solved = SolvePlan(inputs.terms, inputs.extras, *inputs.goal, progress);
        result.goalText = GoalText(*result.solved, *inputs.goal, inputs.terms, inputs.extras);
    }
    return result;
}

} // namespace

PlannerResult ComputePlannerResult(const PlannerInputs& inputs, SolveProgress* progress) {
    PlannerResult result;
    if (RunWithinMemory([&] { result = ComputeOrThrow(inputs, progress); })) {
        return result;
    }
    PlannerResult refused;
    refused.refusal = "Out of memory.";
    return refused;
}
