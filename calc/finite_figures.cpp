#include "calc/finite_figures.h"

#include <cmath>

#include "calc/amortization_schedule.h"
#include "calc/annuity.h"
#include "calc/financing.h"
#include "calc/pay_periodicity.h"

namespace {

// The report's figures worked out as the calculators do, without keeping rows.
bool FiguresAreFinite(const LoanTerms& terms) {
    const Financing financing = FinancingOf(terms);
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    const std::int32_t periods = PeriodCount(terms.years, perYear);
    const double rate = PeriodicRate(terms.annualRate, perYear);
    const double payment = financing.amountFinanced / AnnuityFactorOfPeriods(periods, rate);
    if (!std::isfinite(financing.amountFinanced) || !std::isfinite(financing.downPayment) ||
        (periods > 0 && !std::isfinite(payment))) {
        return false;
    }
    bool finite = true;
    WalkSchedule(rate, payment, financing.amountFinanced, periods, perYear,
                 [&finite](const ScheduleRow& row) {
                     finite = finite && std::isfinite(row.interest) &&
                              std::isfinite(row.principal) && std::isfinite(row.balance);
                 });
    return finite;
}

} // namespace

OverflowingInput FindOverflowingInput(const LoanTerms& terms) {
    if (FiguresAreFinite(terms)) {
        return OverflowingInput::None;
    }
    LoanTerms one = terms;
    one.amount = 1.0;
    return FiguresAreFinite(one) ? OverflowingInput::Amount : OverflowingInput::Rate;
}
