#include "report/plan_description.h"

#include <algorithm>

#include "plan/payment_dates.h"
#include "report/plan_text.h"

std::string PlanLoanDescription(const RepaymentPlan& plan) {
    const LoanTerms& terms = plan.plan.terms;
    const std::string symbol = PlanCurrencySymbol(terms.currency);
    std::string text;
    if (terms.kind == LoanKind::Mortgage) {
        text = "Mortgage of " + FormatMoney(plan.plan.amountFinanced, symbol) + " (price " +
               FormatMoney(terms.amount, symbol) + " less " + FormatPercent(terms.percentDown) +
               " down, " + FormatMoney(plan.plan.downPayment, symbol) + ")";
    } else {
        text = "Loan of " + FormatMoney(plan.plan.amountFinanced, symbol);
    }
    text += " over " + FormatCount(terms.years) + (terms.years == 1 ? " year, " : " years, ") +
            PeriodicityName(terms.periodicity) + " (" + FormatCount(plan.termPeriods) +
            (plan.termPeriods == 1 ? " payment" : " payments") + "), at " +
            FormatPercent(terms.annualRate);
    if (const std::optional<CalendarDate>& start = plan.plan.startDate) {
        text += ", lent on " + DayMonthYear(*start) + ", first payment " +
                DayMonthYear(PaymentDate(*start, terms.periodicity, 1));
    }
    return text;
}

std::vector<std::string> PlanExtrasDescription(const RepaymentPlan& plan) {
    const PlanExtras& extras = plan.extras;
    const std::string symbol = PlanCurrencySymbol(plan.plan.terms.currency);
    std::vector<std::string> lines;
    if (extras.regularPayment) {
        lines.push_back("Regular payment of " + FormatMoney(*extras.regularPayment, symbol) +
                        " a period, in place of the level payment");
    }
    if (extras.interestOnly > 0.0) {
        lines.push_back("Interest-only part of " + FormatMoney(extras.interestOnly, symbol) +
                        ", repaid in period " + FormatCount(plan.termPeriods));
    }
    if (extras.overpayment > 0.0) {
        lines.push_back("Overpayment of " + FormatMoney(extras.overpayment, symbol) +
                        " a period, periods " + FormatCount(extras.overpaymentFrom) + " to " +
                        FormatCount(extras.overpaymentTo.value_or(plan.termPeriods)));
    }
    std::vector<LumpSum> lumps = extras.lumpSums;
    std::stable_sort(lumps.begin(), lumps.end(),
                     [](const LumpSum& a, const LumpSum& b) { return a.period < b.period; });
    for (const LumpSum& lump : lumps) {
        lines.push_back("Lump sum of " + FormatMoney(lump.amount, symbol) + " in period " +
                        FormatCount(lump.period));
    }
    std::vector<RateChange> changes = extras.rateChanges;
    std::sort(changes.begin(), changes.end(),
              [](const RateChange& a, const RateChange& b) { return a.period < b.period; });
    for (const RateChange& change : changes) {
        lines.push_back("Rate of " + FormatPercent(change.annualRate) + " from period " +
                        FormatCount(change.period));
    }
    if (extras.overpayment > 0.0 || !extras.lumpSums.empty()) {
        lines.push_back(extras.mode == OverpaymentMode::LowerPayment && !extras.regularPayment
                            ? "Overpayments lower the payment and keep the end date"
                            : "Overpayments shorten the term and keep the payment");
    }
    switch (extras.interestBasis) {
    case InterestBasis::Daily:
        lines.push_back("Interest charged by the day: the days since the last payment / 365");
        break;
    case InterestBasis::DailyActual:
        lines.push_back("Interest charged by the day: the days since the last payment / 365, "
                        "those of a leap year / 366");
        break;
    case InterestBasis::AnnualRest:
        lines.push_back("Interest on an annual rest: each year's interest on the balance at its "
                        "start, charged in equal parts");
        break;
    case InterestBasis::PerPeriod:
        break;
    }
    if (extras.wholePennies) {
        switch (extras.rounding) {
        case Rounding::Nearest:
            lines.push_back("Whole pennies: payments rounded up, interest to the nearest penny");
            break;
        case Rounding::Down:
            lines.push_back("Whole pennies: payments rounded up, interest rounded down");
            break;
        case Rounding::Up:
            lines.push_back("Whole pennies: payments rounded up, interest rounded up");
            break;
        }
    }
    if (extras.allowancePercent) {
        lines.push_back("Overpayment allowance of " + AllowanceText(plan));
    }
    return lines;
}

std::string AllowanceText(const RepaymentPlan& plan) {
    const PlanExtras& extras = plan.extras;
    if (!extras.allowancePercent) {
        return {};
    }
    const bool calendar = extras.allowanceYear == AllowanceYear::Calendar;
    std::string text = FormatPercent(*extras.allowancePercent) +
                       " of the balance at the start of each " +
                       (calendar ? "calendar year" : "year");
    if (extras.allowanceYears && calendar) {
        text += *extras.allowanceYears == 1
                    ? ", checked over the first calendar year"
                    : ", checked over the first " + FormatCount(*extras.allowanceYears) +
                          " calendar years";
    } else if (extras.allowanceYears) {
        text += *extras.allowanceYears == 1
                    ? ", checked over year 1"
                    : ", checked over years 1 to " + FormatCount(*extras.allowanceYears);
    }
    return text;
}

std::vector<std::string> PlanNotes(const RepaymentPlan& plan) {
    const PlanExtras& extras = plan.extras;
    std::vector<std::string> notes;
    const bool overpays = extras.overpayment > 0.0 || !extras.lumpSums.empty();
    if (overpays) {
        notes.push_back("Without overpaying is the same loan, with the same rate changes, "
                        "interest-only part and rounding, without overpayments and lump sums.");
    }
    if (!extras.rateChanges.empty()) {
        if (extras.regularPayment) {
            notes.push_back("The regular payment stays the same through every rate change.");
        } else if (overpays && extras.mode == OverpaymentMode::ShortenTerm) {
            notes.push_back("A rate change sets the payment the loan without overpaying has from "
                            "then on, so the overpayments keep the time they save.");
        } else {
            notes.push_back("A rate change sets the level payment of the balance over the "
                            "periods left of the term.");
        }
        notes.push_back("A change to the rate already in force changes nothing.");
    }
    return notes;
}
