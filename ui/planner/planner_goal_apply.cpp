#include "ui/planner/planner_goal_apply.h"

#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"

void ApplyGoalAnswer(const SolveAnswer& answer, const SolveGoal& goal, PlannerTermsPanel& terms,
                     PlannerWhatIfPanel& whatIf) {
    switch (answer.unknown) {
    case SolveFor::Overpayment:
    case SolveFor::OverpaymentToSave:
        whatIf.SetOverpayment(answer.value);
        break;
    case SolveFor::LumpSum:
        whatIf.SetLumpSum(goal.lumpPeriod, answer.value);
        break;
    case SolveFor::Term:
        // The whole years that hold the answer, at the payment it was found for.
        terms.SetYears(answer.terms.years);
        whatIf.SetRegularPayment(goal.payment);
        break;
    case SolveFor::Amount:
        terms.SetAmount(answer.value);
        break;
    case SolveFor::Rate:
        terms.SetRate(answer.value);
        break;
    }
}
