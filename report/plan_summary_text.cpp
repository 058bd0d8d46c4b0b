#include "report/plan_summary_text.h"

#include "report/plan_comparison.h"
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
    return FormatMoney(step.payment, symbol) + " from period " + FormatCount(step.period) + " (" +
           FormatPercent(step.annualRate) + ")";
}

// The comparison as two blocks, the plan's and the loan's without
// overpaying, then what the plan saves.
void Comparison(std::string& out, const RepaymentPlan& result) {
    const std::vector<ComparisonLine> lines = PlanComparisonLines(result);
    Line(out, std::string(kThisPlanColumn) + ":");
    for (const ComparisonLine& line : lines) {
        if (!line.withoutOverpaying.empty()) {
            Line(out, "  " + line.label + ": " + line.plan);
        }
    }
    Line(out, "");
    Line(out, std::string(kWithoutOverpayingColumn) + ":");
    for (const ComparisonLine& line : lines) {
        if (!line.withoutOverpaying.empty()) {
            Line(out, "  " + line.label + ": " + line.withoutOverpaying);
        }
    }
    Line(out, "");
    for (const ComparisonLine& line : lines) {
        if (line.withoutOverpaying.empty()) {
            Line(out, line.label + ": " + line.plan);
        }
    }
}

void PaymentList(std::string& out, const std::vector<PaymentStep>& steps,
                 const std::string& symbol) {
    if (steps.size() < 2) {
        return;
    }
    Line(out, "");
    Line(out, "Payments of this plan:");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool shown = steps.size() <= kListedSteps || i < kListedSteps / 2 ||
                           i >= steps.size() - kListedSteps / 2;
        if (shown) {
            Line(out, "  " + StepText(steps[i], symbol));
        } else if (i == kListedSteps / 2) {
            Line(out, "  ... " + FormatCount(std::int64_t(steps.size() - kListedSteps)) +
                          " more changes ...");
        }
    }
}

} // namespace

std::string PlanSummaryText(const RepaymentPlan& result) {
    const std::string symbol = PlanCurrencySymbol(result.plan.terms.currency);
    std::string out;

    Line(out, PlanLoanDescription(result));
    for (const std::string& extra : PlanExtrasDescription(result)) {
        Line(out, "  " + extra);
    }
    Line(out, "");
    Comparison(out, result);
    PaymentList(out, result.figures.payments, symbol);

    if (result.extras.allowancePercent) {
        Line(out, "");
        Line(out, AllowanceSummaryText(result));
        for (const std::string& excess : AllowanceExcessTexts(result)) {
            Line(out, "  " + excess);
        }
    }
    if (result.balanceGrows) {
        Line(out, "");
        Line(out, "Warning: " + std::string(kBalanceGrowsWarning) + " (from period " +
                      FormatCount(result.firstGrowingPeriod) + ").");
    }
    const std::vector<std::string> notes = PlanNotes(result);
    if (!notes.empty()) {
        Line(out, "");
        for (const std::string& note : notes) {
            Line(out, note);
        }
    }
    return out;
}
