#include "ui/planner/planner_model.h"

#include <utility>
#include <vector>
#include <variant>

#include "calc/out_of_memory.h"
#include "report/solve_text.h"

namespace {

// The extras a goal is solved on: for a lump sum, without the lump sums of
// its period, which the answer stands for.
PlannerExtras ExtrasToSolve(const PlannerExtras& extras, const SolveGoal& goal) {
    PlannerExtras solved = extras;
    if (goal.unknown == SolveFor::LumpSum) {
        std::erase_if(solved.lumpSums,
                      [&goal](const LumpSum& lump) { return lump.period == goal.lumpPeriod; });
    }
    return solved;
}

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

PlannerResult ComputeOrThrow(const PlannerInputs& inputs) {
    PlannerResult result;
    auto outcome = ComputeRepaymentPlan(inputs.terms, inputs.extras, ComparisonRows::Keep);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        result.refusal = PlanInputErrorMessage(*error, inputs.terms.kind);
        return result;
    }
    result.planned = std::move(std::get<RepaymentPlan>(outcome));
    if (inputs.goal) {
        const PlannerExtras extras = ExtrasToSolve(inputs.extras, *inputs.goal);
        result.solved = SolvePlan(inputs.terms, extras, *inputs.goal);
        result.goalText = GoalText(*result.solved, *inputs.goal, inputs.terms, extras);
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
