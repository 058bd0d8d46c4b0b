#include "plan/early_settlement.h"

#include <algorithm>
#include <cmath>

#include "calc/money.h"

namespace {

SettlementInputError RefuseSettlement(SettlementInput input, std::string problem) {
    return {input, std::move(problem)};
}

SettlementInput InputOfTiming(SettlementTiming timing) {
    switch (timing) {
    case SettlementTiming::Request:
        return SettlementInput::Request;
    case SettlementTiming::On:
        return SettlementInput::On;
    case SettlementTiming::AfterInstalment:
        return SettlementInput::After;
    }
    return SettlementInput::On;
}

// The settlement date, or why the request gives none.
std::variant<CalendarDate, SettlementInputError>
SettlementDateOf(const CreditAgreement& agreement, const SettlementRequest& request) {
    const SettlementInput input = InputOfTiming(request.timing);
    const std::vector<Instalment>& schedule = agreement.schedule;
    if (request.timing == SettlementTiming::AfterInstalment) {
        const auto last = static_cast<std::int32_t>(schedule.size());
        if (request.afterInstalment < 1 || request.afterInstalment >= last) {
            return RefuseSettlement(input, "is not an instalment from 1 to " +
                                               std::to_string(last - 1) +
                                               " (the last leaves nothing to settle)");
        }
        return schedule[static_cast<std::size_t>(request.afterInstalment - 1)].date;
    }
    if (DayNumber(request.date) < DayNumber(agreement.inputs.start)) {
        return RefuseSettlement(input,
                                "is before the start (" + IsoDate(agreement.inputs.start) + ")");
    }
    const CalendarDate date = request.timing == SettlementTiming::Request
                                  ? DateOfDayNumber(DayNumber(request.date) + kDaysToSettle)
                                  : request.date;
    const CalendarDate& lastDate = schedule.back().date;
    if (DayNumber(date) >= DayNumber(lastDate)) {
        return RefuseSettlement(input, std::string(request.timing == SettlementTiming::Request
                                                       ? "settles on " + IsoDate(date) + ", "
                                                       : "is ") +
                                           "on or after the last instalment (" + IsoDate(lastDate) +
                                           "): nothing is left to settle");
    }
    return date;
}

CalendarDate Deferred(const CalendarDate& date, Deferment deferment) {
    switch (deferment) {
    case Deferment::Month:
        return AddMonths(date, 1);
    case Deferment::ThirtyDays:
        return DateOfDayNumber(DayNumber(date) + 30);
    case Deferment::None:
        break;
    }
    return date;
}

// The first instalment due after a date.
std::size_t FirstAfter(const std::vector<Instalment>& schedule, const CalendarDate& date) {
    const std::int64_t day = DayNumber(date);
    const auto it =
        std::partition_point(schedule.begin(), schedule.end(),
                             [day](const Instalment& one) { return DayNumber(one.date) <= day; });
    return static_cast<std::size_t>(it - schedule.begin());
}

// The instalments due after `date` with their worth on it at the APR: the
// time to the first of them in whole periods and days, and a period more for
// each one after, so that instalments a period apart stay exactly a period
// apart.
std::vector<CountedInstalment> Counted(const CreditAgreement& agreement, const CalendarDate& date) {
    const std::vector<Instalment>& schedule = agreement.schedule;
    const std::size_t first = FirstAfter(schedule, date);
    std::vector<CountedInstalment> counted;
    if (first == schedule.size()) {
        return counted;
    }
    counted.reserve(schedule.size() - first);
    const double growth = 1.0 + agreement.aprPercent / 100.0;
    const double toFirst = YearsBetween(date, schedule[first].date, agreement.inputs.periodicity);
    for (std::size_t k = first; k < schedule.size(); ++k) {
        CountedInstalment one;
        one.number = schedule[k].number;
        one.date = schedule[k].date;
        one.amount = schedule[k].amount;
        one.years = toFirst + static_cast<double>(k - first) * agreement.stepYears;
        one.value = one.amount * std::pow(growth, -one.years);
        counted.push_back(one);
    }
    return counted;
}

double TotalOf(const std::vector<CountedInstalment>& counted) {
    double total = 0.0;
    for (const CountedInstalment& one : counted) {
        total = total + one.amount;
    }
    return NearestPenny(total);
}

double ValueOf(const std::vector<CountedInstalment>& counted) {
    double value = 0.0;
    for (const CountedInstalment& one : counted) {
        value = value + one.value;
    }
    return value;
}

// A part repayment on the rebate date: the instalments after it are worth
// `owed` less `paid` from then on, at the APR.
std::variant<PartialRepayment, SettlementInputError> RepayInPart(const CreditAgreement& agreement,
                                                                 const EarlySettlement& settlement,
                                                                 double paid,
                                                                 KeepAfterPartial keep) {
    const std::vector<CountedInstalment>& counted = settlement.counted;
    const double owed = settlement.valueAtRebateDate;
    const double balloon = agreement.inputs.balloon;
    if (!std::isfinite(paid) || NearestPenny(paid) <= 0.0) {
        return RefuseSettlement(SettlementInput::Pay, "is not an amount of a penny or more");
    }
    if (counted.empty()) {
        return RefuseSettlement(SettlementInput::Pay, "leaves nothing to reduce: no instalment "
                                                      "falls due after " +
                                                          IsoDate(settlement.rebateDate));
    }
    if (NearestPenny(paid) >= owed) {
        return RefuseSettlement(SettlementInput::Pay,
                                "is not less than what the instalments due after " +
                                    IsoDate(settlement.rebateDate) +
                                    " are worth then: settle in full instead");
    }
    PartialRepayment part;
    part.paid = NearestPenny(paid);
    part.keep = keep;
    part.totalBefore = settlement.dueAfterRebateDate;
    const double left = owed - part.paid;
    const double growth = 1.0 + agreement.aprPercent / 100.0;
    if (keep == KeepAfterPartial::Term) {
        // The same dates, a lower level instalment, the balloon as agreed.
        double perPound = 0.0;
        for (const CountedInstalment& one : counted) {
            perPound = perPound + std::pow(growth, -one.years);
        }
        const double balloonWorth = balloon * std::pow(growth, -counted.back().years);
        if (left - balloonWorth <= 0.0) {
            return RefuseSettlement(SettlementInput::Pay,
                                    "leaves less than the final payment is worth: pay less, or "
                                    "settle in full");
        }
        part.instalment = PennyAbove((left - balloonWorth) / perPound);
        part.instalmentsLeft = static_cast<std::int32_t>(counted.size());
        part.lastInstalment = part.instalment + balloon;
        part.lastDate = counted.back().date;
        part.totalAfter =
            NearestPenny(part.instalment * static_cast<double>(counted.size()) + balloon);
        return part;
    }
    // The same instalment until what is left is repaid; the last one smaller.
    part.instalment = agreement.instalment;
    double worth = 0.0;
    for (std::size_t k = 0; k < counted.size(); ++k) {
        const double discount = std::pow(growth, -counted[k].years);
        if (worth + part.instalment * discount >= left || k + 1 == counted.size()) {
            part.instalmentsLeft = static_cast<std::int32_t>(k + 1);
            part.lastInstalment = PennyAbove((left - worth) / discount);
            part.lastDate = counted[k].date;
            part.totalAfter =
                NearestPenny(part.instalment * static_cast<double>(k) + part.lastInstalment);
            break;
        }
        worth = worth + part.instalment * discount;
    }
    return part;
}

Compensation CompensationFor(const CreditAgreement& agreement, const EarlySettlement& settlement,
                             double repaidEarly, double repaidEarlier) {
    Compensation most;
    most.repaidEarly = repaidEarly;
    most.repaidInYear = NearestPenny(repaidEarly + repaidEarlier);
    most.applies = most.repaidInYear > kCompensationThreshold;
    const CalendarDate& lastDate = agreement.schedule.back().date;
    most.moreThanAYearLeft =
        DayNumber(lastDate) > DayNumber(AddMonths(settlement.settlementDate, 12));
    most.percent = most.moreThanAYearLeft ? 1.0 : 0.5;
    // Whole pennies down, each: a cap is never above what the rule allows.
    const auto pennyBelow = [](double amount) {
        return Money::FromPennyFigure(amount * 100.0L + 1e-6L, Rounding::Down).Pounds();
    };
    most.ofRepaid = pennyBelow(repaidEarly * most.percent / 100.0);
    // The interest still to come on the settlement date, at the APR, and the
    // share of it the amount repaid early would have borne.
    const std::vector<CountedInstalment> after = Counted(agreement, settlement.settlementDate);
    const double owed = ValueOf(after);
    const double interest = settlement.dueAfterSettlement - owed;
    most.interest = settlement.partial ? interest * std::min(1.0, repaidEarly / owed) : interest;
    most.interest = pennyBelow(std::max(0.0, most.interest));
    most.most = most.applies ? std::min(most.ofRepaid, most.interest) : 0.0;
    return most;
}

} // namespace

std::variant<EarlySettlement, SettlementInputError> SettleEarly(const CreditAgreement& agreement,
                                                                const SettlementRequest& request) {
    if (agreement.schedule.empty()) {
        return RefuseSettlement(InputOfTiming(request.timing), "the agreement has no instalments");
    }
    if (!std::isfinite(request.repaidEarlier) || request.repaidEarlier < 0.0) {
        return RefuseSettlement(SettlementInput::RepaidEarlier, "is not an amount of 0 or more");
    }
    const KeepAfterPartial keep = request.keep.value_or(
        agreement.inputs.balloon > 0.0 ? KeepAfterPartial::Term : KeepAfterPartial::Payment);
    if (request.partial && keep == KeepAfterPartial::Payment && agreement.inputs.balloon > 0.0) {
        return RefuseSettlement(SettlementInput::Keep,
                                "an agreement with a final payment keeps its term: keep term");
    }
    auto date = SettlementDateOf(agreement, request);
    if (auto* error = std::get_if<SettlementInputError>(&date)) {
        return *error;
    }
    EarlySettlement settlement;
    if (request.timing == SettlementTiming::Request) {
        settlement.requestDate = request.date;
    }
    settlement.settlementDate = std::get<CalendarDate>(date);
    const std::vector<Instalment>& schedule = agreement.schedule;
    settlement.moreThanAYear =
        DayNumber(schedule.back().date) > DayNumber(AddMonths(agreement.inputs.start, 12));
    settlement.deferment = settlement.moreThanAYear ? request.deferment : Deferment::None;
    settlement.rebateDate = Deferred(settlement.settlementDate, settlement.deferment);

    const std::size_t firstDue = FirstAfter(schedule, settlement.settlementDate);
    settlement.instalmentsPaid = static_cast<std::int32_t>(firstDue);
    settlement.instalmentsDue = static_cast<std::int32_t>(schedule.size() - firstDue);
    double due = 0.0;
    for (std::size_t k = firstDue; k < schedule.size(); ++k) {
        due = due + schedule[k].amount;
    }
    settlement.dueAfterSettlement = NearestPenny(due);

    settlement.counted = Counted(agreement, settlement.rebateDate);
    settlement.dueAfterRebateDate = TotalOf(settlement.counted);
    settlement.valueAtRebateDate = NearestPenny(ValueOf(settlement.counted));
    settlement.rebate = NearestPenny(settlement.dueAfterRebateDate - settlement.valueAtRebateDate);
    settlement.settlementFigure = NearestPenny(settlement.dueAfterSettlement - settlement.rebate);

    double repaidEarly = settlement.settlementFigure;
    if (request.partial) {
        auto part = RepayInPart(agreement, settlement, *request.partial, keep);
        if (auto* error = std::get_if<SettlementInputError>(&part)) {
            return *error;
        }
        settlement.partial = std::get<PartialRepayment>(part);
        // The rebate on the part repaid: what is no longer payable, less the payment.
        settlement.rebate = NearestPenny(settlement.partial->totalBefore -
                                         settlement.partial->totalAfter - settlement.partial->paid);
        repaidEarly = settlement.partial->paid;
    }
    settlement.compensation =
        CompensationFor(agreement, settlement, repaidEarly, request.repaidEarlier);

    if (request.hirePurchase) {
        HireTermination termination;
        termination.on = settlement.settlementDate;
        termination.half = PennyAbove(agreement.totalPayable / 2.0);
        double paid = agreement.inputs.feeAdded ? 0.0 : agreement.inputs.fee;
        for (std::size_t k = 0; k < firstDue; ++k) {
            paid = paid + schedule[k].amount;
        }
        termination.paid = NearestPenny(paid);
        termination.more = std::max(0.0, NearestPenny(termination.half - termination.paid));
        settlement.termination = termination;
    }
    return settlement;
}
