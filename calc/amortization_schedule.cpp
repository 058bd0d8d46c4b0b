#include "calc/amortization_schedule.h"

#include "calc/payment_calculator.h"

AmortizationSchedule CPaymentCalculator::BuildSchedule(double dRatePerPeriod, double dPayment,
                                                      double dStartingBalance) const {
    const std::int32_t n = PeriodsPerYear();
    const std::int32_t periods = PeriodCount(m_nYears, n);

    AmortizationSchedule rows;
    if (periods > 0) {
        // periods > 0 implies n > 0. One slot is left in front for the grand total.
        rows.reserve(1 + static_cast<std::size_t>(periods) + static_cast<std::size_t>(periods / n));
    }
    rows.push_back({GrandTotal, 0.0, 0.0, 0.0});

    double balance = dStartingBalance;
    double yearInterest = 0.0;
    double yearPrincipal = 0.0;
    double grandInterest = 0.0;
    double grandPrincipal = 0.0;
    std::int32_t periodInYear = 0;
    for (std::int32_t i = 0; i < periods; ++i) {
        const double interest = balance * dRatePerPeriod;
        const double principal = dPayment - interest;
        balance = balance - principal;
        rows.push_back({Period, interest, principal, balance});
        grandInterest = grandInterest + interest;
        grandPrincipal = grandPrincipal + principal;
        yearInterest = yearInterest + interest;
        yearPrincipal = yearPrincipal + principal;
        if (++periodInYear == n) { // i mod n == n - 1
            rows.push_back({YearTotal, yearInterest, yearPrincipal, 0.0});
            yearInterest = 0.0;
            yearPrincipal = 0.0;
            periodInYear = 0;
        }
    }
    rows.front() = {GrandTotal, grandInterest, grandPrincipal, 0.0};
    return rows;
}
