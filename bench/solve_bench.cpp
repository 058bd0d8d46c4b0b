// Cost of solving a plan for each unknown, as `quillfen-report solve` and the
// planner's goal do it: a £300,000, 40-year weekly loan with three rate
// changes and a lump sum, every search run on the plan engine's schedule.

#include <benchmark/benchmark.h>

#include "plan/plan_solve.h"

namespace {

LoanTerms FortyYearsWeekly() {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = 300000.0;
    terms.years = 40;
    terms.annualRate = 4.2;
    terms.periodicity = Weekly;
    terms.currency = "pound";
    return terms;
}

PlanExtras ThreeRateChanges(bool pennies) {
    PlanExtras extras;
    extras.rateChanges = {{105, 5.5}, {261, 4.75}, {521, 6.0}};
    extras.lumpSums = {{52, 5000.0}};
    extras.wholePennies = pennies;
    return extras;
}

void BM_Solve(benchmark::State& state) {
    const auto unknown = static_cast<SolveFor>(state.range(0));
    const bool pennies = state.range(1) != 0;
    SolveGoal goal;
    goal.unknown = unknown;
    goal.byPeriod = 1300; // 25 years
    goal.lumpPeriod = 260;
    goal.payment = 420.0;
    goal.interestToSave = 50000.0;
    const LoanTerms terms = FortyYearsWeekly();
    const PlanExtras extras = ThreeRateChanges(pennies);
    for (auto _ : state) {
        SolveOutcome outcome = SolvePlan(terms, extras, goal);
        if (!std::holds_alternative<SolveAnswer>(outcome)) {
            state.SkipWithError("no answer");
            break;
        }
        benchmark::DoNotOptimize(outcome);
    }
}

// Overpayment, lump sum, term, amount, rate, overpayment to save; pennies off and on.
BENCHMARK(BM_Solve)
    ->ArgNames({"unknown", "pennies"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
