#include "report/report_limits.h"

std::int64_t ScheduleRowCount(std::int32_t years, PayPeriodicity periodicity) {
    const std::int32_t n = PeriodsPerYear(periodicity);
    const std::int32_t periods = PeriodCount(years, n);
    if (periods <= 0) {
        return 1;
    }
    return 1 + std::int64_t{periods} + periods / n;
}

ReportFit CheckReportFits(std::int32_t years, PayPeriodicity periodicity, bool bShowAmortization) {
    if (!PeriodCountFits(years, PeriodsPerYear(periodicity))) {
        return ReportFit::TooManyPayments;
    }
    const std::int64_t periods = PeriodCount(years, PeriodsPerYear(periodicity));
    if (periods > kMaxCalculatedPeriods) {
        return ReportFit::TooLarge;
    }
    if (bShowAmortization && ScheduleRowCount(years, periodicity) > kMaxShownScheduleRows) {
        return ReportFit::TooLarge;
    }
    return ReportFit::Fits;
}
