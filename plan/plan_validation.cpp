#include "plan/plan_validation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/financing.h"
#include "calc/money_text.h"
#include "calc/pay_periodicity.h"
#include "plan/input_checks.h"
#include "plan/loan_length.h"

namespace {

PlanInputError Refuse(PlanInput input, std::string problem, std::size_t index = 0) {
    return PlanInputError{input, index, std::move(problem)};
}

std::string OutsideTerm(std::int32_t period, std::int32_t periods) {
    return "period " + WholeNumberText(period) + " is outside the term (periods 1 to " +
           WholeNumberText(periods) + ")";
}

bool InTerm(std::int32_t period, std::int32_t periods) {
    return period >= 1 && period <= periods;
}

} // namespace

std::string PlanInputErrorMessage(const PlanInputError& error, LoanKind kind) {
    std::string name;
    switch (error.input) {
    case PlanInput::Amount:
        name = kind == LoanKind::Mortgage ? "Sale price" : "Loan amount";
        break;
    case PlanInput::PercentDown:
        name = "Percentage down";
        break;
    case PlanInput::Years:
        name = "Years";
        break;
    case PlanInput::Periodicity:
        name = "Periodicity";
        break;
    case PlanInput::Rate:
        name = "Annual rate";
        break;
    case PlanInput::Overpayment:
        name = "Overpayment";
        break;
    case PlanInput::OverpaymentFrom:
        name = "Overpayment from period";
        break;
    case PlanInput::OverpaymentTo:
        name = "Overpayment to period";
        break;
    case PlanInput::LumpSum:
        name = "Lump sum " + WholeNumberText(std::int64_t(error.index) + 1);
        break;
    case PlanInput::RateChange:
        name = "Rate change " + WholeNumberText(std::int64_t(error.index) + 1);
        break;
    case PlanInput::InterestOnly:
        name = "Interest-only part";
        break;
    case PlanInput::Allowance:
        name = "Overpayment allowance";
        break;
    case PlanInput::AllowanceYears:
        name = "Allowance years";
        break;
    case PlanInput::Payment:
        name = "Payment";
        break;
    case PlanInput::StartDate:
        name = "Start date";
        break;
    case PlanInput::InterestBasis:
        name = "Interest";
        break;
    case PlanInput::AllowanceYear:
        name = "Count years";
        break;
    }
    return name + ": " + error.problem;
}

std::optional<PlanInputError> ValidatePlan(const LoanTerms& terms, const PlanExtras& extras) {
    const bool mortgage = terms.kind == LoanKind::Mortgage;
    if (!std::isfinite(terms.amount)) {
        return Refuse(PlanInput::Amount, "is not a finite number");
    }
    if (!mortgage && !(terms.amount > 0.0)) {
        return Refuse(PlanInput::Amount, "must be more than 0");
    }
    if (mortgage) {
        if (!(terms.amount > 0.0)) {
            return Refuse(PlanInput::Amount, "must be more than 0");
        }
        if (!std::isfinite(terms.percentDown)) {
            return Refuse(PlanInput::PercentDown, "is not a finite number");
        }
        if (terms.percentDown < 0.0 || terms.percentDown >= 100.0) {
            return Refuse(PlanInput::PercentDown, "must be at least 0 and less than 100");
        }
    }
    const double financed = FinancingOf(terms).amountFinanced;
    if (!std::isfinite(financed)) { // price x percentage down beyond a double
        return Refuse(PlanInput::Amount, "is too large: the figures overflow");
    }
    if (!(financed > 0.0)) { // a tiny price with a large percentage down
        return Refuse(mortgage ? PlanInput::PercentDown : PlanInput::Amount,
                      "leaves nothing to finance");
    }

    if (IsLengthTooShort(terms.years)) {
        return Refuse(PlanInput::Years, std::string(kLengthTooShortProblem));
    }
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    if (perYear == 0) {
        return Refuse(PlanInput::Periodicity, "is not a periodicity");
    }
    if (std::int64_t{terms.years} * perYear > kMaxCalculatedPeriods) {
        return Refuse(PlanInput::Years, "gives more than " +
                                            WholeNumberText(kMaxCalculatedPeriods) +
                                            " payment periods");
    }
    const std::int32_t periods = terms.years * perYear; // fits: checked above

    if (auto problem = RateProblem(terms.annualRate)) {
        return Refuse(PlanInput::Rate, *problem);
    }

    if (auto problem = MoneyProblem(extras.overpayment)) {
        return Refuse(PlanInput::Overpayment, *problem);
    }
    if (!InTerm(extras.overpaymentFrom, periods)) {
        return Refuse(PlanInput::OverpaymentFrom, OutsideTerm(extras.overpaymentFrom, periods));
    }
    if (extras.overpaymentTo) {
        if (!InTerm(*extras.overpaymentTo, periods)) {
            return Refuse(PlanInput::OverpaymentTo, OutsideTerm(*extras.overpaymentTo, periods));
        }
        if (*extras.overpaymentTo < extras.overpaymentFrom) {
            return Refuse(PlanInput::OverpaymentTo,
                          "period " + WholeNumberText(*extras.overpaymentTo) +
                              " is before the first overpayment period, " +
                              WholeNumberText(extras.overpaymentFrom));
        }
    }

    for (std::size_t i = 0; i < extras.lumpSums.size(); ++i) {
        const LumpSum& lump = extras.lumpSums[i];
        if (!InTerm(lump.period, periods)) {
            return Refuse(PlanInput::LumpSum, OutsideTerm(lump.period, periods), i);
        }
        if (auto problem = MoneyProblem(lump.amount)) {
            return Refuse(PlanInput::LumpSum, "the amount " + *problem, i);
        }
    }

    // Money added to the loan is the loan's own amount, borrowed later.
    for (const LumpSum& addition : extras.additions) {
        if (!InTerm(addition.period, periods)) {
            return Refuse(PlanInput::Amount, "added in " + OutsideTerm(addition.period, periods));
        }
        if (auto problem = MoneyProblem(addition.amount)) {
            return Refuse(PlanInput::Amount,
                          "added in period " + WholeNumberText(addition.period) + " " + *problem);
        }
    }

    for (std::size_t i = 0; i < extras.rateChanges.size(); ++i) {
        const RateChange& change = extras.rateChanges[i];
        if (!InTerm(change.period, periods)) {
            return Refuse(PlanInput::RateChange, OutsideTerm(change.period, periods), i);
        }
        if (auto problem = RateProblem(change.annualRate)) {
            return Refuse(PlanInput::RateChange, "the rate " + *problem, i);
        }
    }
    // A period has one rate: of two changes in a period, the later one given is named.
    std::vector<std::pair<std::int32_t, std::size_t>> changes; // period, place in the list
    changes.reserve(extras.rateChanges.size());
    for (std::size_t i = 0; i < extras.rateChanges.size(); ++i) {
        changes.emplace_back(extras.rateChanges[i].period, i);
    }
    std::sort(changes.begin(), changes.end());
    for (std::size_t i = 1; i < changes.size(); ++i) {
        if (changes[i].first == changes[i - 1].first) {
            return Refuse(PlanInput::RateChange,
                          "period " + WholeNumberText(changes[i].first) +
                              " already has a rate change",
                          changes[i].second);
        }
    }

    if (auto problem = MoneyProblem(extras.interestOnly)) {
        return Refuse(PlanInput::InterestOnly, *problem);
    }
    if (extras.interestOnly > financed) {
        return Refuse(PlanInput::InterestOnly, "is more than the sum financed (" +
                                                   FormatMoney(financed, MoneyForm::Fixed) + ")");
    }

    if (extras.allowancePercent) {
        if (auto problem = MoneyProblem(*extras.allowancePercent)) {
            return Refuse(PlanInput::Allowance, *problem);
        }
        if (*extras.allowancePercent > 100.0) {
            return Refuse(PlanInput::Allowance, "must not be more than 100");
        }
    }
    if (extras.allowanceYears && *extras.allowanceYears < 1) {
        return Refuse(PlanInput::AllowanceYears, "must be at least 1");
    }

    if (extras.regularPayment) {
        if (auto problem = MoneyProblem(*extras.regularPayment)) {
            return Refuse(PlanInput::Payment, *problem);
        }
        if (!(*extras.regularPayment > 0.0)) {
            return Refuse(PlanInput::Payment, "must be more than 0");
        }
    }

    if (extras.startDate) {
        const CalendarDate& start = *extras.startDate;
        if (!IsValidDate(start)) {
            return Refuse(PlanInput::StartDate, "is not a day of the calendar");
        }
        if (start.year < kFirstStartYear || start.year > kLastStartYear) {
            return Refuse(PlanInput::StartDate, "must be in the years " +
                                                    WholeNumberText(kFirstStartYear) + " to " +
                                                    WholeNumberText(kLastStartYear));
        }
    }
    if (CountsDays(extras.interestBasis) && !extras.startDate) {
        return Refuse(PlanInput::InterestBasis,
                      "daily interest needs a start date, to count the days of each period");
    }
    if (extras.allowanceYear == AllowanceYear::Calendar && !extras.startDate) {
        return Refuse(PlanInput::AllowanceYear, "calendar years need a start date");
    }

    if (extras.wholePennies && financed > kMaxWholePennyAmount) {
        return Refuse(PlanInput::Amount, "is too large to count in whole pennies");
    }
    return std::nullopt;
}
