#pragma once

#include "plan/plan_solve.h"

class PlannerTermsPanel;
class PlannerWhatIfPanel;

// Puts the answer of a goal into the planner's inputs, field by field as the
// user would type it, so that the plan is recomputed as after any edit:
// an overpayment into the regular overpayment (its periods unchanged), a lump
// sum into the lump sums of its period, a term into the years with the goal's
// payment as the regular payment, an amount into the amount or sale price,
// a rate into the annual rate.
void ApplyGoalAnswer(const SolveAnswer& answer, const SolveGoal& goal, PlannerTermsPanel& terms,
                     PlannerWhatIfPanel& whatIf);
