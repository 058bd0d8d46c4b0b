#include "plan/credit_agreement.h"

#include <cmath>
#include <span>

#include "calc/annuity.h"
#include "calc/money.h"
#include "plan/annual_percentage_rate.h"
#include "plan/payment_dates.h"

namespace {

bool CountsInMonths(PayPeriodicity periodicity) {
    const std::int32_t perYear = PeriodsPerYear(periodicity);
    return perYear > 0 && 12 % perYear == 0;
}

CreditInputError RefuseCredit(CreditInput input, std::string problem) {
    return {input, std::move(problem)};
}

// The level instalment that repays balance over n periods at the rate, with
// the balloon left for the end: the balloon's present value is taken off.
double LevelInstalment(double balance, double balloon, std::int32_t n, double annualRate,
                       PayPeriodicity periodicity) {
    const double rate = PeriodicRate(annualRate, PeriodsPerYear(periodicity));
    if (rate == 0.0) {
        return (balance - balloon) / n;
    }
    const double factor = AnnuityFactorOfPeriods(n, rate);
    return (balance - balloon * std::pow(1.0 + rate, -n)) / factor;
}

std::optional<CreditInputError> CheckCreditInputs(const CreditAgreementInputs& in) {
    if (!std::isfinite(in.amount) || in.amount <= 0.0 || in.amount > 1e12) {
        return RefuseCredit(CreditInput::Amount,
                            "is not an amount of credit more than 0 and at most 1,000,000,000,000");
    }
    const std::int32_t most = kMaxAgreementYears * PeriodsPerYear(in.periodicity);
    if (in.instalments < 1 || in.instalments > most) {
        return RefuseCredit(CreditInput::Instalments,
                            "is not a number of instalments from 1 to " + std::to_string(most) +
                                " (" + std::to_string(kMaxAgreementYears) + " years)");
    }
    const auto acceptedYear = [](const CalendarDate& date) {
        return date.year >= kFirstStartYear && date.year <= kLastStartYear;
    };
    const std::string years = "is not in the years " + std::to_string(kFirstStartYear) + " to " +
                              std::to_string(kLastStartYear);
    if (!acceptedYear(in.start)) {
        return RefuseCredit(CreditInput::Start, years);
    }
    if (in.first && !acceptedYear(*in.first)) {
        return RefuseCredit(CreditInput::First, years);
    }
    if (in.instalment &&
        (!std::isfinite(*in.instalment) || *in.instalment <= 0.0 || *in.instalment > 1e12)) {
        return RefuseCredit(CreditInput::Instalment, "is not an instalment more than 0");
    }
    if (!in.instalment && (!in.annualRate || !std::isfinite(*in.annualRate) ||
                           *in.annualRate < 0.0 || *in.annualRate > 1000.0)) {
        return RefuseCredit(CreditInput::Rate, "is not a rate from 0 to 1000 %");
    }
    if (!std::isfinite(in.fee) || in.fee < 0.0 || in.fee > 1e12) {
        return RefuseCredit(CreditInput::Fee, "is a negative charge or too large");
    }
    if (!std::isfinite(in.balloon) || in.balloon < 0.0) {
        return RefuseCredit(CreditInput::Balloon, "is a negative final payment");
    }
    if (in.balloon > in.amount) {
        return RefuseCredit(CreditInput::Balloon, "is larger than the credit");
    }
    if (in.first && DayNumber(*in.first) <= DayNumber(in.start)) {
        return RefuseCredit(CreditInput::First, "is not after the start date");
    }
    return std::nullopt;
}

} // namespace

double PennyAbove(double amount) {
    return Money::FromPennyFigure(amount * 100.0L - 1e-6L, Rounding::Up).Pounds();
}

double NearestPenny(double amount) {
    return Money::FromPounds(amount, Rounding::Nearest).Pounds();
}

double YearsBetween(const CalendarDate& from, const CalendarDate& to, PayPeriodicity periodicity) {
    const std::int64_t fromDay = DayNumber(from);
    const std::int64_t toDay = DayNumber(to);
    if (toDay <= fromDay) {
        return 0.0;
    }
    if (!CountsInMonths(periodicity)) {
        const std::int64_t days = toDay - fromDay;
        return static_cast<double>(days / 7) / 52.0 + static_cast<double>(days % 7) / kDaysInYear;
    }
    // The most whole months that, counted back from `to`, stay on or after `from`.
    std::int64_t months =
        (static_cast<std::int64_t>(to.year) - from.year) * 12 + to.month - from.month;
    while (months > 0 && DayNumber(AddMonths(to, -months)) < fromDay) {
        --months;
    }
    while (DayNumber(AddMonths(to, -(months + 1))) >= fromDay) {
        ++months;
    }
    const std::int64_t days = DayNumber(AddMonths(to, -months)) - fromDay;
    return static_cast<double>(months) / 12.0 + static_cast<double>(days) / kDaysInYear;
}

std::variant<CreditAgreement, CreditInputError>
MakeCreditAgreement(const CreditAgreementInputs& in) {
    if (std::optional<CreditInputError> error = CheckCreditInputs(in)) {
        return *error;
    }
    CreditAgreement agreement;
    agreement.inputs = in;
    const double upFront = in.feeAdded ? 0.0 : in.fee;
    const double repaid = in.amount + (in.feeAdded ? in.fee : 0.0);
    agreement.instalment = in.instalment
                               ? NearestPenny(*in.instalment)
                               : PennyAbove(LevelInstalment(repaid, in.balloon, in.instalments,
                                                            *in.annualRate, in.periodicity));
    if (!(agreement.instalment > 0.0)) {
        return RefuseCredit(in.instalment ? CreditInput::Instalment : CreditInput::Balloon,
                            in.instalment ? "is not an instalment of a penny or more"
                                          : "leaves no instalment to pay");
    }
    const std::int32_t perYear = PeriodsPerYear(in.periodicity);
    agreement.stepYears = 1.0 / perYear;
    const CalendarDate first = in.first ? *in.first : PaymentDate(in.start, in.periodicity, 1);
    const double firstYears = YearsBetween(in.start, first, in.periodicity);
    const PaymentCalendar calendar(first, in.periodicity);
    agreement.schedule.reserve(static_cast<std::size_t>(in.instalments));
    std::vector<double> amounts;
    amounts.reserve(static_cast<std::size_t>(in.instalments));
    double total = upFront;
    for (std::int32_t k = 1; k <= in.instalments; ++k) {
        Instalment one;
        one.number = k;
        one.date = calendar.DateOf(k - 1);
        one.amount = agreement.instalment + (k == in.instalments ? in.balloon : 0.0);
        one.years = firstYears + (k - 1) * agreement.stepYears;
        amounts.push_back(one.amount);
        total = total + one.amount;
        agreement.schedule.push_back(one);
    }
    agreement.totalPayable = NearestPenny(total);
    agreement.totalCharge = NearestPenny(total - in.amount);
    if (agreement.totalCharge < 0.0) {
        return RefuseCredit(in.instalment ? CreditInput::Instalment : CreditInput::Rate,
                            "repays less than the credit: no APR of 0 or more would do");
    }
    agreement.aprPercent = AnnualPercentageRate(
        in.amount, upFront, std::span<const double>(amounts), firstYears, agreement.stepYears);
    return agreement;
}
