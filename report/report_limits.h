#pragma once

#include <cstdint>
#include <string>

#include "calc/loan_terms.h"
#include "calc/pay_periodicity.h"

// Whether a report of this length can be made and shown. Lengths are not
// bounded by the arithmetic, but the number of payments is a 32-bit count,
// and a schedule of millions of rows would take minutes to build and
// gigabytes to hold and show.
enum class ReportFit {
    Fits,
    TooManyPayments, // years x periods a year does not fit in 32 bits
    TooLarge,        // the schedule or the document would be too large
    TooShort,        // fewer than 1 year (plan/loan_length.h): no payments
};

// Rows of the amortization schedule, grand total included (1 when there are
// no periods).
std::int64_t ScheduleRowCount(std::int32_t years, PayPeriodicity periodicity);

// At most this many schedule rows are written out as a document to show
// (kMaxCalculatedPeriods bounds the periods calculated): about 4.6 MB of
// HTML, a 471-year weekly or a 1,923-year monthly loan, which the report
// window shows at once and finishes laying out within seconds.
inline constexpr std::int64_t kMaxShownScheduleRows = 25'000;

// The checks in order: the count, the size, then the shortest length.
ReportFit CheckReportFits(std::int32_t years, PayPeriodicity periodicity, bool bShowAmortization);

// Why a report that is TooLarge cannot be made, in one sentence for the user.
std::string ReportTooLargeMessage(bool bShowAmortization);

// What a page tells the user of a length that is TooShort.
std::string ReportTooShortMessage();
