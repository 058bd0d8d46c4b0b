#include "report/agreed_plan.h"

#include <memory>

#include "calc/amortization_schedule.h"
#include "calc/payment_result.h"
#include "report/payment_calculators.h"

LoanPlan WalkAgreedPlan(const LoanTerms& terms, const std::function<void(const PlanRow&)>& visit) {
    const std::unique_ptr<CPaymentCalculator> calculator = NewCalculator(terms);
    const CSharedRef result = calculator->Calculate();

    LoanPlan plan;
    plan.terms = terms;
    plan.amountFinanced = result->m_dAmountFinanced;
    if (terms.kind == LoanKind::Mortgage) {
        plan.downPayment = static_cast<const CMortgageResult&>(*result).m_dDownPayment;
    }
    plan.payment = result->m_dPayment;

    // The reports' own schedule walk, so that every row is the one a report shows.
    const std::int32_t perYear = calculator->PeriodsPerYear();
    std::int32_t period = 0;
    WalkSchedule(calculator->RatePerPeriod(), result->m_dPayment, result->m_dAmountFinanced,
                 PeriodCount(terms.years, perYear), perYear, [&](const ScheduleRow& row) {
                     if (row.kind == Period) {
                         visit({++period, terms.annualRate, plan.payment, row.interest,
                                row.principal, 0.0, row.balance});
                     } else if (row.kind == GrandTotal) {
                         plan.totalInterest = row.interest;
                         plan.totalPrincipal = row.principal;
                     }
                 });
    return plan;
}

LoanPlan ComputeAgreedPlan(const LoanTerms& terms) {
    std::vector<PlanRow> rows;
    const std::int32_t periods = PeriodCount(terms.years, PeriodsPerYear(terms.periodicity));
    rows.reserve(periods > 0 ? static_cast<std::size_t>(periods) : 0);
    LoanPlan plan = WalkAgreedPlan(terms, [&rows](const PlanRow& row) { rows.push_back(row); });
    plan.rows = std::move(rows);
    return plan;
}
