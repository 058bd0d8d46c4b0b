#include "calc/finite_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/amortization_schedule.h"
#include "calc/annuity.h"
#include "calc/financing.h"
#include "calc/pay_periodicity.h"

namespace {

constexpr double kOverflow = std::numeric_limits<double>::infinity();

// The largest magnitude among the figures of a report on `financed` at the
// terms' rate and length, worked out as the calculators do without keeping
// rows: the payment, every row and the totals a row shows (interest plus
// principal); infinity when any of them is not a finite number.
double LargestFigure(double financed, const LoanTerms& terms) {
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    const std::int32_t periods = PeriodCount(terms.years, perYear);
    const double rate = PeriodicRate(terms.annualRate, perYear);
    const double payment = financed / AnnuityFactorOfPeriods(periods, rate);
    double largest = std::fabs(financed);
    if (periods > 0) {
        largest = std::max(largest, std::fabs(payment));
    }
    bool finite = std::isfinite(largest);
    WalkSchedule(
        rate, payment, financed, periods, perYear, [&finite, &largest](const ScheduleRow& row) {
            const double total = row.interest + row.principal;
            finite = finite && std::isfinite(row.interest) && std::isfinite(row.principal) &&
                     std::isfinite(row.balance) && std::isfinite(total);
            largest = std::max({largest, std::fabs(row.interest), std::fabs(row.principal),
                                std::fabs(row.balance), std::fabs(total)});
        });
    return finite ? largest : kOverflow;
}

} // namespace

OverflowingInput FindOverflowingInput(const LoanTerms& terms) {
    const bool mortgage = terms.kind == LoanKind::Mortgage;
    const Financing financing = FinancingOf(terms);
    if (!std::isfinite(financing.amountFinanced) || !std::isfinite(financing.downPayment)) {
        // The price times the percentage down (or the price less it) beyond a
        // double: a percentage within 0 to 100 % cannot make a sum larger than
        // twice the price.
        return mortgage && std::fabs(terms.percentDown) > 100.0 ? OverflowingInput::PercentDown
                                                                : OverflowingInput::Amount;
    }
    if (std::isfinite(LargestFigure(financing.amountFinanced, terms))) {
        return OverflowingInput::None;
    }
    // Every figure is the sum financed times what a sum of 1 comes to at the
    // rate over the term: blame the larger factor. The sum financed is the
    // price times the share of it not paid down.
    const double perUnit = LargestFigure(1.0, terms);
    const double price = std::fabs(terms.amount);
    const double share = mortgage ? std::fabs(1.0 - terms.percentDown * 0.01) : 1.0;
    if (perUnit >= price && perUnit >= share) {
        return OverflowingInput::Rate;
    }
    return share > price ? OverflowingInput::PercentDown : OverflowingInput::Amount;
}
