#pragma once

#include "calc/loan_terms.h"

class PlannerWindow;

// What the repayment planner remembers between runs, in the user's settings:
// its terms, with the terms of the page it was opened from; its start date,
// interest basis and what-if inputs; its geometry. Inputs are found by their object names, so a
// named input added to the planner is remembered without being listed here.
//
// Opened from a page whose terms are those it was last opened from, the
// planner shows its own terms as they were when it closed; opened from any
// other, the page's. The start date, the basis and the what-if inputs come
// back whatever the page. A stored
// value the planner cannot read, or an entry its list lacks, is dropped and
// that input keeps what it had.

// Restores what the planner remembers into planner, made from pageTerms, and
// stores it again when planner closes. For the planner's constructor, once
// its inputs are built and before its first computation: restoring is no
// edit, and the planner computes once with what it opens with.
void RememberPlanner(PlannerWindow* planner, const LoanTerms& pageTerms);

// Forgets the planner's stored terms and what-if inputs; its geometry stays.
void ForgetPlannerInputs();
