#pragma once

#include "plan/plan_solve.h"

// Solves as SolvePlan does, on a thread of its own; while the solve runs over
// a second and standard error is a terminal, a line there says how far it has
// gone ("Solving... 40 %"), and is wiped once the answer is found, so that
// nothing of it is left among the tool's output or its messages.
SolveOutcome SolveShowingProgress(const LoanTerms& terms, const PlanExtras& extras,
                                  const SolveGoal& goal);
