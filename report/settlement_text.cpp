#include "report/settlement_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "calc/money_text.h"
#include "plan/deal_comparison.h"
#include "report/plan_text.h"

namespace {

// A number with a fixed count of decimals, whatever the process locale.
std::string FixedDecimals(double value, int decimals) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return "-";
    }
    std::string text(buffer, end);
    // A solution a hair below zero shows as zero, without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string InstalmentCount(std::int32_t count) {
    return FormatCount(count) + (count == 1 ? " instalment" : " instalments");
}

std::string DefermentText(const EarlySettlement& settlement) {
    switch (settlement.deferment) {
    case Deferment::Month:
        return "one month, as the agreement runs more than a year: the rebate is worked out at " +
               IsoDate(settlement.rebateDate);
    case Deferment::ThirtyDays:
        return "30 days, as the agreement runs more than a year: the rebate is worked out at " +
               IsoDate(settlement.rebateDate);
    case Deferment::None:
        break;
    }
    return settlement.moreThanAYear
               ? "none: the rebate is worked out at the settlement date, " +
                     IsoDate(settlement.rebateDate)
               : "none, as the agreement runs a year or less: the rebate is worked out at the "
                 "settlement date, " +
                     IsoDate(settlement.rebateDate);
}

void AppendAgreement(std::string& out, const CreditAgreement& agreement,
                     const std::string& symbol) {
    const CreditAgreementInputs& in = agreement.inputs;
    const std::vector<Instalment>& schedule = agreement.schedule;
    out += "The agreement\n";
    out += "  Credit: " + FormatMoney(in.amount, symbol) + ", lent on " + IsoDate(in.start) + "\n";
    out += "  Instalments: " + FormatCount(in.instalments) + " " +
           LowerCase(PeriodicityName(in.periodicity)) + " of " +
           FormatMoney(agreement.instalment, symbol) + ", from " + IsoDate(schedule.front().date) +
           " to " + IsoDate(schedule.back().date) + "\n";
    if (in.balloon > 0.0) {
        out +=
            "  Final payment: " + FormatMoney(in.balloon, symbol) + ", with the last instalment\n";
    }
    if (in.fee > 0.0) {
        out += "  Charges: " + FormatMoney(in.fee, symbol) +
               (in.feeAdded ? ", added to the credit and repaid with it\n"
                            : ", paid when the credit is lent\n");
    }
    out += "  Total amount payable: " + FormatMoney(agreement.totalPayable, symbol) + "\n";
    out += "  Total charge for credit: " + FormatMoney(agreement.totalCharge, symbol) + "\n";
    out += "  APR: " + AprWithWorking(agreement.aprPercent) + "\n";
}

void AppendDates(std::string& out, const CreditAgreement& agreement,
                 const EarlySettlement& settlement, const std::string& symbol) {
    if (settlement.requestDate) {
        out += "  Requested on " + IsoDate(*settlement.requestDate) +
               ": the settlement date is 28 days later, " + IsoDate(settlement.settlementDate) +
               "\n";
    } else {
        out += "  Settlement date: " + IsoDate(settlement.settlementDate) + "\n";
    }
    out += "  Instalments paid by then: " + FormatCount(settlement.instalmentsPaid) + " of " +
           FormatCount(agreement.inputs.instalments) + "\n";
    out += "  Due after the settlement date: " + InstalmentCount(settlement.instalmentsDue) + ", " +
           FormatMoney(settlement.dueAfterSettlement, symbol) + "\n";
    out += "  Deferment: " + DefermentText(settlement) + "\n";
    out += "  Due after " + IsoDate(settlement.rebateDate) + ": " +
           InstalmentCount(static_cast<std::int32_t>(settlement.counted.size())) + ", " +
           FormatMoney(settlement.dueAfterRebateDate, symbol) + "\n";
    out += "  Their worth on " + IsoDate(settlement.rebateDate) +
           " at the APR: " + FormatMoney(settlement.valueAtRebateDate, symbol) + "\n";
}

void AppendFullSettlement(std::string& out, const EarlySettlement& settlement,
                          const std::string& symbol) {
    out += "  Rebate: " + FormatMoney(settlement.dueAfterRebateDate, symbol) + " - " +
           FormatMoney(settlement.valueAtRebateDate, symbol) + " = " +
           FormatMoney(settlement.rebate, symbol) + "\n";
    out += "  Settlement figure: " + FormatMoney(settlement.dueAfterSettlement, symbol) + " - " +
           FormatMoney(settlement.rebate, symbol) + " = " +
           FormatMoney(settlement.settlementFigure, symbol) + "\n";
}

void AppendPartial(std::string& out, const EarlySettlement& settlement, const std::string& symbol) {
    const PartialRepayment& part = *settlement.partial;
    out += "  Repaid early: " + FormatMoney(part.paid, symbol) + ", counted at " +
           IsoDate(settlement.rebateDate) + "\n";
    if (part.keep == KeepAfterPartial::Term) {
        out += "  Keeping the term: " + InstalmentCount(part.instalmentsLeft) + " of " +
               FormatMoney(part.instalment, symbol) + " after " + IsoDate(settlement.rebateDate) +
               ", the last on " + IsoDate(part.lastDate) + " (" +
               FormatMoney(part.lastInstalment, symbol) + ")\n";
    } else {
        out += "  Keeping the payment: " + InstalmentCount(part.instalmentsLeft) + " after " +
               IsoDate(settlement.rebateDate) + ", the last on " + IsoDate(part.lastDate) + " (" +
               FormatMoney(part.lastInstalment, symbol) + "), the others " +
               FormatMoney(part.instalment, symbol) + "\n";
    }
    out += "  Due after " + IsoDate(settlement.rebateDate) +
           " now: " + FormatMoney(part.totalAfter, symbol) + "\n";
    out += "  Rebate: " + FormatMoney(part.totalBefore, symbol) + " - " +
           FormatMoney(part.totalAfter, symbol) + " - " + FormatMoney(part.paid, symbol) + " = " +
           FormatMoney(settlement.rebate, symbol) + "\n";
}

// The width a text takes on a terminal: one column a character.
std::size_t ColumnsOf(const std::string& text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

std::string PaddedLeft(const std::string& text, std::size_t columns) {
    const std::size_t has = ColumnsOf(text);
    return has >= columns ? text : std::string(columns - has, ' ') + text;
}

void AppendCounted(std::string& out, const EarlySettlement& settlement, const std::string& symbol) {
    out += "\nInstalments counted (worth = amount / (1 + APR)^years on " +
           IsoDate(settlement.rebateDate) + ")\n";
    if (settlement.counted.empty()) {
        out += "  none fall due after " + IsoDate(settlement.rebateDate) + "\n";
        return;
    }
    std::vector<std::array<std::string, 5>> rows;
    rows.push_back({"No.", "Date", "Amount", "Years", "Worth"});
    for (const CountedInstalment& one : settlement.counted) {
        rows.push_back({FormatCount(one.number), IsoDate(one.date), FormatMoney(one.amount, symbol),
                        FixedDecimals(one.years, 6), FormatMoney(one.value, symbol)});
    }
    std::array<std::size_t, 5> widths{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], ColumnsOf(row[c]));
        }
    }
    for (const auto& row : rows) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += " " + PaddedLeft(row[c], widths[c]);
        }
        out += line + "\n";
    }
}

void AppendCompensation(std::string& out, const EarlySettlement& settlement,
                        const std::string& symbol) {
    const Compensation& most = settlement.compensation;
    out += "\nCompensation where the rate is fixed (Consumer Credit Act 1974, section 95A)\n";
    out += "  Repaid early: " + FormatMoney(most.repaidEarly, symbol) + "; in 12 months " +
           FormatMoney(most.repaidInYear, symbol) + "\n";
    if (!most.applies) {
        out += "  Not more than " + FormatMoney(kCompensationThreshold, symbol) +
               " in 12 months: the lender may charge no compensation\n";
        return;
    }
    out += "  " + std::string(most.moreThanAYearLeft ? "1%" : "0.5%") + " of it, with " +
           (most.moreThanAYearLeft ? "more than a year" : "a year or less") +
           " left: " + FormatMoney(most.ofRepaid, symbol) + "\n";
    out += "  The interest it would have borne to the end: " + FormatMoney(most.interest, symbol) +
           "\n";
    out += "  The most the lender may charge: " + FormatMoney(most.most, symbol) +
           " (a cap, not an amount due; a lender may charge less or nothing)\n";
}

void AppendTermination(std::string& out, const EarlySettlement& settlement,
                       const std::string& symbol) {
    const HireTermination& end = *settlement.termination;
    out += "\nHire purchase: ending the agreement and returning the goods (sections 99 and 100)\n";
    out += "  Half the total amount payable: " + FormatMoney(end.half, symbol) + "\n";
    out += "  Paid by " + IsoDate(end.on) + ": " + FormatMoney(end.paid, symbol) + "\n";
    if (end.more > 0.0) {
        out += "  To pay on top to reach half: " + FormatMoney(end.more, symbol) + "\n";
    } else {
        out += "  Half is reached: the goods may be returned with nothing more to pay, if they "
               "were taken reasonable care of\n";
    }
}

} // namespace

std::string AprWithWorking(double percent) {
    return AprcText(percent) + " (" + FixedDecimals(percent, 5) + "% before rounding)";
}

std::string SettlementHeadline(const EarlySettlement& settlement, std::string_view currency) {
    const std::string symbol = PlanCurrencySymbol(currency);
    if (settlement.partial) {
        return "Partial repayment: " + FormatMoney(settlement.partial->paid, symbol) + " on " +
               IsoDate(settlement.settlementDate) + " (rebate " +
               FormatMoney(settlement.rebate, symbol) + ")";
    }
    return "Settlement figure: " + FormatMoney(settlement.settlementFigure, symbol) + " on " +
           IsoDate(settlement.settlementDate) + " (rebate " +
           FormatMoney(settlement.rebate, symbol) + ")";
}

std::string SettlementText(const CreditAgreement& agreement, const EarlySettlement& settlement,
                           std::string_view currency) {
    const std::string symbol = PlanCurrencySymbol(currency);
    std::string out = SettlementHeadline(settlement, currency) + "\n\n";
    AppendAgreement(out, agreement, symbol);
    out += settlement.partial ? "\nRepaying part early\n" : "\nSettling in full\n";
    AppendDates(out, agreement, settlement, symbol);
    if (settlement.partial) {
        AppendPartial(out, settlement, symbol);
    } else {
        AppendFullSettlement(out, settlement, symbol);
    }
    out += "  The rebate uses the APR before rounding, each instalment's time in years from " +
           IsoDate(settlement.rebateDate) +
           " (whole months a twelfth of a year, whole weeks a 52nd, other days 1/365)\n";
    AppendCounted(out, settlement, symbol);
    AppendCompensation(out, settlement, symbol);
    if (settlement.termination) {
        AppendTermination(out, settlement, symbol);
    }
    return out;
}
