#include "report/report_limits.h"

#include "plan/loan_length.h"

std::int64_t ScheduleRowCount(std::int32_t years, PayPeriodicity periodicity) {
    const std::int32_t n = PeriodsPerYear(periodicity);
    const std::int32_t periods = PeriodCount(years, n);
    if (periods <= 0) {
        return 1;
    }
    return 1 + std::int64_t{periods} + periods / n;
}

ReportFit CheckReportFits(std::int32_t years, PayPeriodicity periodicity, bool bShowAmortization) {
    const std::int32_t n = PeriodsPerYear(periodicity);
    if (!PeriodCountFits(years, n)) {
        return ReportFit::TooManyPayments;
    }
    if (PeriodCount(years, n) > kMaxCalculatedPeriods) {
        return ReportFit::TooLarge;
    }
    if (bShowAmortization && ScheduleRowCount(years, periodicity) > kMaxShownScheduleRows) {
        return ReportFit::TooLarge;
    }
    if (IsLengthTooShort(years)) {
        return ReportFit::TooShort;
    }
    return ReportFit::Fits;
}

std::string ReportTooLargeMessage(bool bShowAmortization) {
    if (bShowAmortization) {
        return "The amortization schedule would have more than " +
               std::to_string(kMaxShownScheduleRows) +
               " rows, too many to show. Please enter fewer years, or clear \"Show amortization\".";
    }
    return "There would be more than " + std::to_string(kMaxCalculatedPeriods) +
           " payments, too many to calculate. Please enter fewer years.";
}

std::string ReportTooShortMessage() {
    return "Please enter a length of at least 1 year.";
}
