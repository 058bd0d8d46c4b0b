#include "report/deal_comparison_text.h"

#include <algorithm>

#include "report/plan_text.h"

namespace {

std::string Months(std::int32_t count) {
    return FormatCount(count) + (count == 1 ? " month" : " months");
}

const Deal* DealOf(const DealComparison& comparison, std::size_t outcome) {
    const std::size_t offset = comparison.inputs.current ? 1 : 0;
    return outcome >= offset ? &comparison.inputs.deals[outcome - offset] : nullptr;
}

std::int32_t InitialMonths(const DealComparison& comparison, std::size_t outcome) {
    const Deal* deal = DealOf(comparison, outcome);
    return deal != nullptr ? deal->initialMonths : comparison.inputs.current->monthsLeft;
}

std::string RateText(const DealComparison& comparison, std::size_t outcome) {
    if (const Deal* deal = DealOf(comparison, outcome)) {
        if (deal->initialMonths == 0) {
            return FormatPercent(deal->reversionRate);
        }
        if (deal->initialMonths >= comparison.termMonths) {
            return FormatPercent(deal->initialRate);
        }
        const double after = comparison.outcomes[outcome].movedToNextDeal
                                 ? comparison.inputs.next->rate
                                 : deal->reversionRate;
        return FormatPercent(deal->initialRate) + " for " + Months(deal->initialMonths) +
               ", then " + FormatPercent(after);
    }
    const CurrentDeal& current = *comparison.inputs.current;
    const std::string after = comparison.inputs.afterFix == AfterCurrentFix::BestNewDeal
                                  ? "a new deal"
                                  : FormatPercent(current.reversionRate);
    if (current.monthsLeft == 0) {
        return comparison.inputs.afterFix == AfterCurrentFix::BestNewDeal
                   ? "a new deal"
                   : FormatPercent(current.reversionRate);
    }
    return FormatPercent(current.rate) + " for " + Months(current.monthsLeft) + ", then " + after;
}

// Display width of UTF-8 text: its characters, not its bytes.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t have = Width(text);
    return have >= width ? text : std::string(width - have, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t have = Width(text);
    return have >= width ? text : text + std::string(width - have, ' ');
}

} // namespace

std::vector<std::string> DealColumnHeadings(const DealComparison& comparison) {
    std::vector<std::string> headings;
    for (std::size_t i = 0; i < comparison.outcomes.size(); ++i) {
        headings.push_back(comparison.outcomes[i].name +
                           (i == comparison.cheapest ? " (cheapest)" : ""));
    }
    return headings;
}

std::vector<DealRow> DealComparisonRows(const DealComparison& comparison) {
    const std::string symbol = PlanCurrencySymbol(comparison.inputs.currency);
    const auto money = [&symbol](double amount) { return FormatMoney(amount, symbol); };
    const std::string horizon = Months(comparison.horizonMonths);
    std::vector<DealRow> rows = {
        {"Rate", {}},
        {"Monthly payment", {}},
        {"Payment after the initial period", {}},
        {"Initial period", {}},
        {"Payments in the initial period", {}},
        {"Fees paid in the initial period", {}},
        {"Cashback", {}},
        {"True cost of the initial period", {}},
        {"Balance at the end of the initial period", {}},
        {"True cost over " + horizon, {}},
        {"True cost over the term", {}},
        {"APRC", {}},
        {"Cheapest over " + horizon, {}},
    };
    for (std::size_t i = 0; i < comparison.outcomes.size(); ++i) {
        const DealOutcome& outcome = comparison.outcomes[i];
        const bool initial = InitialMonths(comparison, i) > 0;
        const auto initialOnly = [initial](const std::string& text) {
            return initial ? text : std::string("-");
        };
        const std::string values[] = {
            RateText(comparison, i),
            money(outcome.initialPayment),
            initialOnly(money(outcome.laterPayment)),
            initialOnly(Months(InitialMonths(comparison, i))),
            initialOnly(money(outcome.initialPeriod.payments)),
            initialOnly(money(outcome.initialPeriod.feesPaid)),
            money(outcome.term.cashback),
            initialOnly(money(outcome.initialPeriod.trueCost)),
            initialOnly(money(outcome.initialPeriod.endBalance)),
            money(outcome.horizon.trueCost),
            money(outcome.term.trueCost),
            outcome.aprc ? AprcText(*outcome.aprc) : std::string("-"),
            i == comparison.cheapest ? "yes" : "",
        };
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row].values.push_back(values[row]);
        }
    }
    // Fees added to the loan were never paid up front: a row of their own
    // beneath the fees paid, when a deal adds one.
    const bool anyAdded =
        std::any_of(comparison.outcomes.begin(), comparison.outcomes.end(),
                    [](const DealOutcome& outcome) { return outcome.term.feesAdded > 0.0; });
    if (anyAdded) {
        DealRow added{"Fees added to the loan in the initial period", {}};
        for (std::size_t i = 0; i < comparison.outcomes.size(); ++i) {
            added.values.push_back(InitialMonths(comparison, i) > 0
                                       ? money(comparison.outcomes[i].initialPeriod.feesAdded)
                                       : std::string("-"));
        }
        rows.insert(rows.begin() + 6, std::move(added));
    }
    // Leaving a fix that runs past the horizon, at its end.
    const bool anyLeaving =
        std::any_of(comparison.outcomes.begin(), comparison.outcomes.end(),
                    [](const DealOutcome& outcome) { return outcome.chargeToLeave.has_value(); });
    if (anyLeaving) {
        DealRow leaving{"Charge to leave at the end of the horizon", {}};
        for (const DealOutcome& outcome : comparison.outcomes) {
            leaving.values.push_back(outcome.chargeToLeave ? money(*outcome.chargeToLeave)
                                                           : std::string("-"));
        }
        const auto horizonRow =
            std::find_if(rows.begin(), rows.end(), [&horizon](const DealRow& row) {
                return row.label == "True cost over " + horizon;
            });
        rows.insert(horizonRow + 1, std::move(leaving));
    }
    return rows;
}

std::vector<std::string> DealComparisonNotes(const DealComparison& comparison) {
    const std::string symbol = PlanCurrencySymbol(comparison.inputs.currency);
    std::vector<std::string> notes;
    const DealOutcome& cheapest = comparison.outcomes[comparison.cheapest];
    notes.push_back("Cheapest over " + Months(comparison.horizonMonths) + ": " + cheapest.name +
                    ", a true cost of " + FormatMoney(cheapest.horizon.trueCost, symbol) + ".");
    for (const BreakEven& breakEven : comparison.breakEvens) {
        notes.push_back(comparison.outcomes[breakEven.overtaking].name + " costs less than " +
                        comparison.outcomes[breakEven.overtaken].name + " from month " +
                        FormatCount(breakEven.month) + ".");
    }
    for (const NextDealBreakEven& breakEven : comparison.nextDealBreakEvens) {
        notes.push_back(NextDealBreakEvenText(comparison, breakEven));
    }
    for (const DealOutcome& outcome : comparison.outcomes) {
        for (const AllowanceExcess& excess : outcome.allowanceExcesses) {
            notes.push_back(outcome.name + ", year " + FormatCount(excess.year) + ": overpaid " +
                            FormatMoney(excess.overpaid, symbol) + ", above the allowance of " +
                            FormatMoney(excess.allowance, symbol) +
                            "; the early repayment charge is counted in its fees.");
        }
    }
    const std::vector<Deal>& deals = comparison.inputs.deals;
    if (std::any_of(deals.begin(), deals.end(), [](const Deal& deal) {
            return !deal.earlyRepaymentCharges.empty() && !deal.overpaymentAllowance;
        })) {
        notes.push_back("A deal with early repayment charges and no allowance given may overpay " +
                        FormatPercent(kDefaultOverpaymentAllowance) +
                        " of the balance at the start of each year without charge.");
    }
    notes.push_back(
        "True cost is interest and fees less cashback; principal repaid is not a cost.");
    if (std::any_of(comparison.outcomes.begin(), comparison.outcomes.end(),
                    [](const DealOutcome& outcome) { return outcome.chargeToLeave.has_value(); })) {
        notes.push_back("The true cost over " + Months(comparison.horizonMonths) +
                        " leaves out the charge to leave a deal whose initial period runs past "
                        "it.");
    }
    if (comparison.inputs.next &&
        std::any_of(comparison.outcomes.begin(), comparison.outcomes.end(),
                    [](const DealOutcome& outcome) { return outcome.movedToNextDeal; })) {
        notes.push_back("A deal whose initial period ends within " +
                        Months(comparison.horizonMonths) +
                        " moves the month after to a next deal at " +
                        FormatPercent(comparison.inputs.next->rate) + ", paying its fee of " +
                        FormatMoney(comparison.inputs.next->fee, symbol) +
                        "; its payment is then the level payment of its balance over the rest of "
                        "the term.");
    }
    notes.push_back(
        "APRC: the money lent, the fees paid when it is lent and the payments to the end "
        "of the term at the reversion rate, without overpayments or cashback.");
    if (comparison.inputs.current) {
        notes.push_back("Staying on the current deal has no APRC: it is not new credit.");
        notes.push_back("A new deal taken now pays the current deal's charge for leaving, " +
                        FormatPercent(comparison.inputs.current->exitCharge) +
                        " of the balance, with its fees.");
    }
    return notes;
}

std::string NextDealRateText(std::int64_t hundredths) {
    return FormatCount(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
           FormatCount(hundredths % 100) + "%";
}

std::string NextDealBreakEvenText(const DealComparison& comparison,
                                  const NextDealBreakEven& breakEven) {
    const std::string start =
        "Break-even for " + comparison.outcomes[breakEven.outcome].name + ": ";
    if (!breakEven.rateHundredths) {
        return start + "none";
    }
    return start + "a next deal at " + NextDealRateText(*breakEven.rateHundredths) +
           " from month " + FormatCount(breakEven.month);
}

std::string DealLoanText(const DealComparison& comparison) {
    const DealComparisonInputs& in = comparison.inputs;
    const std::string symbol = PlanCurrencySymbol(in.currency);
    return "Borrowing " + FormatMoney(in.amount, symbol) + " over " + FormatCount(in.years) +
           (in.years == 1 ? " year" : " years") + " (" + FormatCount(comparison.termMonths) +
           " monthly payments); measured over " + Months(comparison.horizonMonths) + ".";
}

std::string DealComparisonText(const DealComparison& comparison) {
    std::string out = DealLoanText(comparison) + "\n\n";

    const std::vector<DealRow> rows = DealComparisonRows(comparison);
    const std::vector<std::string> headings = DealColumnHeadings(comparison);
    std::size_t labelWidth = 0;
    for (const DealRow& row : rows) {
        labelWidth = std::max(labelWidth, Width(row.label));
    }
    std::vector<std::size_t> widths;
    for (std::size_t column = 0; column < headings.size(); ++column) {
        std::size_t width = Width(headings[column]);
        for (const DealRow& row : rows) {
            width = std::max(width, Width(row.values[column]));
        }
        widths.push_back(width);
    }
    const auto line = [&](const std::string& label, const std::vector<std::string>& cells) {
        std::string text = PadRight(label, labelWidth);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            text += "  " + PadLeft(cells[column], widths[column]);
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    };
    line("", headings);
    for (const DealRow& row : rows) {
        line(row.label, row.values);
    }
    out += "\n";
    for (const std::string& note : DealComparisonNotes(comparison)) {
        out += note + "\n";
    }
    return out;
}
