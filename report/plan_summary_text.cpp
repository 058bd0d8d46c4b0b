#include "report/plan_summary_text.h"

#include "plan/payment_steps.h"
#include "report/plan_description.h"
#include "report/plan_text.h"

namespace {

// Beyond this many payment changes (a payment lowered after every
// overpayment) only the first and last few are listed.
constexpr std::size_t kListedSteps = 6;

void Line(std::string& out, const std::string& text) {
    out += text;
    out += '\n';
}

std::string StepText(const PaymentStep& step, const std::string& symbol) {
    return FormatMoney(step.payment, symbol) + " from period " + FormatCount(step.period) +
           " (" + FormatPercent(step.annualRate) + ")";
}

} // namespace

std::string PlanSummaryText(const RepaymentPlan& result) {
    const LoanPlan& plan = result.plan;
    const std::string symbol = PlanCurrencySymbol(plan.terms.currency);
    const PayPeriodicity periodicity = plan.terms.periodicity;
    std::string out;

    Line(out, PlanLoanDescription(result));
    for (const std::string& extra : PlanExtrasDescription(result)) {
        Line(out, "  " + extra);
    }
    Line(out, "");

    const std::vector<PaymentStep> steps = PaymentSteps(plan);
    const std::string indent(std::string_view("Payment: ").size(), ' ');
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool shown = steps.size() <= kListedSteps || i < kListedSteps / 2 ||
                           i >= steps.size() - kListedSteps / 2;
        if (shown) {
            Line(out, (i == 0 ? "Payment: " : indent) + StepText(steps[i], symbol));
        } else if (i == kListedSteps / 2) {
            Line(out, indent + "... " + FormatCount(std::int64_t(steps.size() - kListedSteps)) +
                          " more changes ...");
        }
    }
    if (!plan.rows.empty()) {
        const PlanRow& last = plan.rows.back();
        Line(out, "Last payment: " + FormatMoney(last.payment, symbol) + " in period " +
                      FormatCount(last.period));
    }
    std::string paid = "Periods paid: " + FormatCount(result.PeriodsPaid()) + " of " +
                       FormatCount(result.termPeriods);
    if (periodicity == Monthly) {
        paid += " (" + PeriodSpanText(result.PeriodsPaid(), periodicity) + ")";
    }
    Line(out, paid);
    Line(out, "Total paid: " + FormatMoney(plan.TotalPaid(), symbol));
    Line(out, "Total interest: " + FormatMoney(plan.totalInterest, symbol));
    Line(out, "");

    const PlanFigures& plain = result.withoutOverpayments;
    Line(out, "Without overpayments: " + FormatCount(plain.periodsPaid) + " periods, total interest " +
                  FormatMoney(plain.totalInterest, symbol) + ", total paid " +
                  FormatMoney(plain.totalPaid, symbol));
    Line(out, "Interest saved: " + FormatMoney(result.InterestSaved(), symbol));
    Line(out, "Time saved: " + PeriodSpanText(result.PeriodsSaved(), periodicity));

    if (result.extras.allowancePercent) {
        Line(out, "");
        if (result.allowanceExcesses.empty()) {
            Line(out, "Overpayments stay within the allowance of " +
                          FormatPercent(*result.extras.allowancePercent) + " every year.");
        } else {
            Line(out, "Overpayments above the allowance of " +
                          FormatPercent(*result.extras.allowancePercent) +
                          " of the balance at the start of the year:");
            for (const AllowanceExcess& excess : result.allowanceExcesses) {
                Line(out, "  Year " + FormatCount(excess.year) + ": overpaid " +
                              FormatMoney(excess.overpaid, symbol) + ", allowance " +
                              FormatMoney(excess.allowance, symbol));
            }
        }
    }
    if (result.balanceGrows) {
        Line(out, "");
        Line(out, "Warning: " + std::string(kBalanceGrowsWarning) + " (from period " +
                      FormatCount(result.firstGrowingPeriod) + ").");
    }
    return out;
}
