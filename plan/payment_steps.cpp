#include "plan/payment_steps.h"

std::vector<PaymentStep> PaymentSteps(const LoanPlan& plan) {
    std::vector<PaymentStep> steps;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const PlanRow& row = plan.rows[i];
        const bool last = i + 1 == plan.rows.size();
        if (i == 0 || (!last && row.payment != steps.back().payment)) {
            steps.push_back({row.period, row.payment, row.annualRate});
        }
    }
    return steps;
}
