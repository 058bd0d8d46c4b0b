#include "report/agreed_plan.h"

#include <memory>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"

LoanPlan ComputeAgreedPlan(const LoanTerms& terms) {
    const std::unique_ptr<CPaymentCalculator> calculator = NewCalculator(terms);
    const CSharedRef result = calculator->Calculate();

    LoanPlan plan;
    plan.terms = terms;
    plan.amountFinanced = result->m_dAmountFinanced;
    if (terms.kind == LoanKind::Mortgage) {
        plan.downPayment = static_cast<const CMortgageResult&>(*result).m_dDownPayment;
    }
    plan.payment = result->m_dPayment;

    // The reports' own schedule, so that every row is the one a report shows.
    const AmortizationSchedule schedule = calculator->BuildSchedule(
        calculator->RatePerPeriod(), result->m_dPayment, result->m_dAmountFinanced);
    plan.rows.reserve(schedule.size());
    std::int32_t period = 0;
    for (const ScheduleRow& row : schedule) {
        if (row.kind != Period) {
            continue;
        }
        plan.rows.push_back({++period, terms.annualRate, plan.payment, row.interest, row.principal,
                             0.0, row.balance});
    }
    plan.totalInterest = schedule.front().interest;
    plan.totalPrincipal = schedule.front().principal;
    return plan;
}
