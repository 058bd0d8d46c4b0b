#include "report/plan_comparison.h"

#include <algorithm>

#include "plan/payment_dates.h"
#include "report/plan_description.h"
#include "report/plan_text.h"

namespace {

// Beyond this many stretches only the first and the last are named.
constexpr std::size_t kNamedStretches = 3;

std::string FromPeriod(const PaymentStep& step, std::string_view symbol) {
    return FormatMoney(step.payment, symbol) + " from period " + FormatCount(step.period);
}

std::string LastPaymentText(const PlanFigures& figures, std::string_view symbol) {
    if (figures.lastPayment.period == 0) {
        return "none";
    }
    return FormatMoney(figures.lastPayment.payment, symbol) + " in period " +
           FormatCount(figures.lastPayment.period);
}

} // namespace

std::string PaymentStretchesText(const std::vector<PaymentStep>& payments,
                                 std::string_view symbol) {
    if (payments.empty()) {
        return FormatMoney(0.0, symbol);
    }
    std::string text = FormatMoney(payments.front().payment, symbol);
    if (payments.size() <= kNamedStretches) {
        for (std::size_t i = 1; i < payments.size(); ++i) {
            text += ", then " + FromPeriod(payments[i], symbol);
        }
        return text;
    }
    const std::int64_t changes = static_cast<std::int64_t>(payments.size()) - 1;
    return text + ", then " + FormatCount(changes) + " changes, the last to " +
           FromPeriod(payments.back(), symbol);
}

std::vector<ComparisonLine> PlanComparisonLines(const RepaymentPlan& result) {
    const std::string symbol = PlanCurrencySymbol(result.plan.terms.currency);
    const PayPeriodicity periodicity = result.plan.terms.periodicity;
    const PlanFigures& plan = result.figures;
    const PlanFigures& without = result.withoutOverpayments;
    std::vector<ComparisonLine> lines = {
        {"Payment", PaymentStretchesText(plan.payments, symbol),
         PaymentStretchesText(without.payments, symbol)},
        {"Last payment", LastPaymentText(plan, symbol), LastPaymentText(without, symbol)},
        {std::string(kTimeToRepayLine), PeriodSpanText(plan.periodsPaid, periodicity),
         PeriodSpanText(without.periodsPaid, periodicity)},
        {"Total paid", FormatMoney(plan.totalPaid, symbol), FormatMoney(without.totalPaid, symbol)},
        {"Total interest", FormatMoney(plan.totalInterest, symbol),
         FormatMoney(without.totalInterest, symbol)},
        {"Interest saved", FormatMoney(result.InterestSaved(), symbol), ""},
        {"Time saved", PeriodSpanText(result.PeriodsSaved(), periodicity), ""},
    };
    if (const std::optional<CalendarDate>& start = result.plan.startDate) {
        // Beside the time to repay: the month of the last payment.
        const PaymentCalendar calendar(*start, periodicity);
        lines.insert(lines.begin() + 3,
                     {std::string(kRepaidByLine), MonthAndYear(calendar.DateOf(plan.periodsPaid)),
                      MonthAndYear(calendar.DateOf(without.periodsPaid))});
    }
    return lines;
}

std::vector<std::string> AllowanceExcessTexts(const RepaymentPlan& result) {
    const std::string symbol = PlanCurrencySymbol(result.plan.terms.currency);
    std::vector<std::string> texts;
    texts.reserve(result.allowanceExcesses.size());
    for (const AllowanceExcess& excess : result.allowanceExcesses) {
        const std::string year = excess.calendarYear != 0 ? std::to_string(excess.calendarYear)
                                                          : "Year " + FormatCount(excess.year);
        texts.push_back(year + ": overpaid " + FormatMoney(excess.overpaid, symbol) +
                        ", allowance " + FormatMoney(excess.allowance, symbol));
    }
    return texts;
}

std::string AllowanceSummaryText(const RepaymentPlan& result) {
    const std::string allowance = AllowanceText(result);
    if (allowance.empty()) {
        return {};
    }
    if (result.allowanceExcesses.empty()) {
        return "Overpayments stay within the allowance of " + allowance + ".";
    }
    return "Overpayments above the allowance of " + allowance + ":";
}
