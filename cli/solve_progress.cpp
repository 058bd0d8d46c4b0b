#include "cli/solve_progress.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kQuietFor = 1s;        // a solve quicker than this shows nothing
constexpr auto kRefreshEvery = 200ms; // how often the line is rewritten

} // namespace

SolveOutcome SolveShowingProgress(const LoanTerms& terms, const PlanExtras& extras,
                                  const SolveGoal& goal) {
    SolveProgress progress;
    // std::async hands an exception of the solve (out of memory) to get().
    std::future<SolveOutcome> solving =
        std::async(std::launch::async, [&] { return SolvePlan(terms, extras, goal, &progress); });
    if (solving.wait_for(kQuietFor) == std::future_status::ready || ::isatty(STDERR_FILENO) == 0) {
        return solving.get();
    }
    do {
        std::fprintf(stderr, "\rSolving... %3d %%", progress.percent.load());
        std::fflush(stderr);
    } while (solving.wait_for(kRefreshEvery) != std::future_status::ready);
    std::fprintf(stderr, "\r                \r");
    std::fflush(stderr);
    return solving.get();
}
