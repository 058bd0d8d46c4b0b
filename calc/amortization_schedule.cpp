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
    WalkSchedule(dRatePerPeriod, dPayment, dStartingBalance, periods, n,
                 [&rows](const ScheduleRow& row) {
                     if (row.kind == GrandTotal) {
                         rows.front() = row;
                     } else {
                         rows.push_back(row);
                     }
                 });
    return rows;
}
