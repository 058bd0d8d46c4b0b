#include "report/solve_text.h"

#include <charconv>
#include <optional>

#include "plan/payment_dates.h"
#include "report/plan_text.h"
#include "report/report_text.h"

namespace {

struct Texts {
    std::string symbol;
    PayPeriodicity periodicity;
    std::optional<CalendarDate> start;

    std::string Money(double amount) const { return FormatMoney(amount, symbol); }
    std::string Period(std::int32_t period) const { return "period " + FormatCount(period); }
    // "period 216 (18 years)", or with dates "period 216 (18 years, March 2043)":
    // a period, how long from the start it ends, and its month.
    std::string PeriodAndSpan(std::int32_t period) const {
        std::string text = Period(period) + " (" + PeriodSpanText(period, periodicity);
        if (start) {
            text += ", " + MonthAndYear(PaymentDate(*start, periodicity, period));
        }
        return text + ")";
    }
};

Texts TextsFor(const LoanTerms& terms, const PlanExtras& extras) {
    return {PlanCurrencySymbol(terms.currency), terms.periodicity, extras.startDate};
}

// "month" for "the first month's interest"; "period" where no word fits.
std::string PeriodNoun(PayPeriodicity periodicity) {
    switch (periodicity) {
    case Weekly:
        return "week";
    case BiWeekly:
        return "fortnight";
    case Monthly:
        return "month";
    case Quarterly:
        return "quarter";
    case Annual:
        return "year";
    default:
        return "period";
    }
}

// "to 60": the end of the overpayments when it is not the end of the term.
std::string OverpaymentStretch(const PlanExtras& extras, const Texts& texts) {
    std::string text = "from " + texts.Period(extras.overpaymentFrom);
    if (extras.overpaymentTo) {
        text += " to " + FormatCount(*extras.overpaymentTo);
    }
    return text;
}

// "4.50%", "4.4987%": a rate to a fixed number of decimals.
std::string PercentTo(double rate, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr) + "%";
}

} // namespace

std::string PaymentFrequencyText(PayPeriodicity periodicity) {
    switch (periodicity) {
    case Weekly:
        return "a week";
    case BiWeekly:
        return "a fortnight";
    case Monthly:
        return "a month";
    case BiMonthly:
        return "every two months";
    case Quarterly:
        return "a quarter";
    case SemiAnnually:
        return "every six months";
    case Annual:
        return "a year";
    }
    return "a period";
}

std::string SolveAnswerText(const SolveAnswer& answer, const SolveGoal& goal) {
    const LoanTerms& terms = answer.terms;
    const Texts texts = TextsFor(terms, answer.extras);
    const std::string often = PaymentFrequencyText(terms.periodicity);
    switch (answer.unknown) {
    case SolveFor::Overpayment:
        return "Overpay " + texts.Money(answer.value) + " " + often + " " +
               OverpaymentStretch(answer.extras, texts) + " to be repaid by " +
               texts.PeriodAndSpan(goal.byPeriod);
    case SolveFor::LumpSum:
        return "Pay a lump sum of " + texts.Money(answer.value) + " in " +
               texts.Period(goal.lumpPeriod) + " to be repaid by " +
               texts.PeriodAndSpan(goal.byPeriod);
    case SolveFor::OverpaymentToSave:
        return "Overpay " + texts.Money(answer.value) + " " + often + " " +
               OverpaymentStretch(answer.extras, texts) + " to save " +
               texts.Money(goal.interestToSave) + " of interest (it saves " +
               texts.Money(answer.plan.InterestSaved()) + ")";
    case SolveFor::Term: {
        const std::int32_t periods = static_cast<std::int32_t>(answer.value);
        std::string text = "Repay in " + PeriodSpanText(periods, terms.periodicity) + " (" +
                           FormatCount(periods) + (periods == 1 ? " payment" : " payments") +
                           ") at " + texts.Money(goal.payment) + " " + often + ", the last " +
                           texts.Money(answer.plan.figures.lastPayment.payment);
        if (texts.start) {
            text += " on " + DayMonthYear(PaymentDate(*texts.start, terms.periodicity, periods));
        }
        return text;
    }
    case SolveFor::Amount: {
        const std::string over = " at " + texts.Money(goal.payment) + " " + often + " over " +
                                 FormatCount(terms.years) + (terms.years == 1 ? " year" : " years");
        if (terms.kind == LoanKind::Mortgage) {
            return "Price up to " + texts.Money(answer.value) + " with " +
                   FormatPercent(terms.percentDown) + " down (borrowing " +
                   texts.Money(answer.plan.plan.amountFinanced) + ")" + over;
        }
        return "Borrow up to " + texts.Money(answer.value) + over;
    }
    case SolveFor::Rate:
        return "Rate " + PercentTo(answer.value, 2) + " for a payment of " +
               texts.Money(goal.payment) + " " + often + " (" + PercentTo(answer.value, 4) +
               " to four decimals)";
    }
    return {};
}

std::string NoAnswerText(const NoAnswer& none, const SolveGoal& goal, const LoanTerms& terms,
                         const PlanExtras& extras) {
    const Texts texts = TextsFor(terms, extras);
    const std::string often = PaymentFrequencyText(terms.periodicity);
    const bool lump = goal.unknown == SolveFor::LumpSum;
    switch (none.reason) {
    case NoAnswerReason::PaymentBelowInterest:
        if (none.period == 1) {
            return "a payment of " + texts.Money(goal.payment) + " does not cover the first " +
                   PeriodNoun(terms.periodicity) + "'s interest of " + texts.Money(none.figure);
        }
        return "a payment of " + texts.Money(goal.payment) + " does not cover the interest of " +
               texts.Period(none.period) + ", " + texts.Money(none.figure);
    case NoAnswerReason::AlreadyMet:
        if (goal.unknown == SolveFor::OverpaymentToSave) {
            return "already saves " + texts.Money(none.figure) +
                   " of interest without a regular overpayment";
        }
        return "already repaid by " + texts.Period(goal.byPeriod) +
               (lump                      ? " without the lump sum"
                : extras.lumpSums.empty() ? " without overpaying"
                                          : " without a regular overpayment") +
               " (in " + texts.Period(none.period) + ")";
    case NoAnswerReason::StartsTooLate:
        return std::string("not reachable: ") +
               (lump ? "the lump sum in " + texts.Period(none.period) + " comes"
                     : "the overpayments start in " + texts.Period(none.period) + ",") +
               " after " + texts.Period(goal.byPeriod);
    case NoAnswerReason::NotReachable:
        if (goal.unknown == SolveFor::OverpaymentToSave) {
            return "not reachable: even repaying everything in " + texts.Period(none.period) +
                   " saves only " + texts.Money(none.figure) + " of interest";
        }
        if (goal.unknown == SolveFor::Amount) {
            return "not reachable: no amount asks as much as " + texts.Money(goal.payment) + " " +
                   often;
        }
        return "not reachable: even repaying everything in " + texts.Period(none.period) +
               " leaves it unpaid after " + texts.Period(goal.byPeriod);
    case NoAnswerReason::NotRepaidInHorizon:
        return "not reachable: at " + texts.Money(goal.payment) + " " + often +
               " the loan is not repaid within " + FormatCount(none.period) + " years";
    case NoAnswerReason::NoRateLowEnough:
        return "not reachable: even at -99.9999% the payment is " + texts.Money(none.figure) +
               ", more than " + texts.Money(goal.payment);
    case NoAnswerReason::NoRateHighEnough:
        return "not reachable: no rate asks a payment as high as " + texts.Money(goal.payment);
    case NoAnswerReason::TooLittleToBorrow:
        return "not reachable: the least that can be borrowed asks " + texts.Money(none.figure) +
               " " + often + ", more than " + texts.Money(goal.payment);
    }
    return {};
}

std::string GoalInputErrorMessage(const GoalInputError& error) {
    std::string name;
    switch (error.input) {
    case GoalInput::By:
        name = "Repaid by period";
        break;
    case GoalInput::In:
        name = "In period";
        break;
    case GoalInput::Payment:
        name = "Payment";
        break;
    case GoalInput::Save:
        name = "Interest to save";
        break;
    }
    return name + ": " + error.problem;
}
