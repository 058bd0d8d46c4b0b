#include "plan/payment_dates.h"

#include <algorithm>

namespace {

std::int32_t MonthsPerPeriod(PayPeriodicity periodicity) {
    const std::int32_t perYear = PeriodsPerYear(periodicity);
    return perYear > 0 && 12 % perYear == 0 ? 12 / perYear : 0;
}

std::int32_t DaysPerPeriod(PayPeriodicity periodicity) {
    return periodicity == BiWeekly ? 14 : 7;
}

std::string AsGiven(const DateText& date) {
    return date.wholeMonth ? IsoMonth(date.date) : IsoDate(date.date);
}

} // namespace

PaymentCalendar::PaymentCalendar(const CalendarDate& start, PayPeriodicity periodicity)
    : m_start(start), m_startDay(DayNumber(start)), m_monthsPerPeriod(MonthsPerPeriod(periodicity)),
      m_daysPerPeriod(DaysPerPeriod(periodicity)) {}

CalendarDate PaymentCalendar::DateOf(std::int64_t period) const {
    if (m_monthsPerPeriod > 0) {
        return AddMonths(m_start, period * m_monthsPerPeriod);
    }
    return DateOfDayNumber(m_startDay + period * m_daysPerPeriod);
}

std::int64_t PaymentCalendar::DayOf(std::int64_t period) const {
    if (m_monthsPerPeriod > 0) {
        return DayNumber(AddMonths(m_start, period * m_monthsPerPeriod));
    }
    return m_startDay + period * m_daysPerPeriod;
}

CalendarDate PaymentDate(const CalendarDate& start, PayPeriodicity periodicity,
                         std::int64_t period) {
    return PaymentCalendar(start, periodicity).DateOf(period);
}

DaysByYearLength SplitDaysByYearLength(std::int64_t fromDay, std::int64_t toDay) {
    DaysByYearLength days;
    std::int64_t day = fromDay;
    while (day < toDay) {
        const std::int64_t year = DateOfDayNumber(day).year;
        const std::int64_t nextYear =
            DayNumber(CalendarDate{static_cast<std::int32_t>(year + 1), 1, 1});
        const std::int64_t end = std::min(toDay, nextYear);
        (IsLeapYear(year) ? days.leap : days.common) += static_cast<std::int32_t>(end - day);
        day = end;
    }
    return days;
}

std::variant<std::int32_t, std::string> PeriodOfDate(const CalendarDate& start,
                                                     PayPeriodicity periodicity,
                                                     std::int32_t periods, const DateText& date) {
    if (periods < 1) {
        return std::string("the loan has no payments");
    }
    const PaymentCalendar calendar(start, periodicity);
    // A whole month runs from its first day to its last; a day is the first
    // payment on or after it.
    const std::int64_t first = DayNumber(date.date);
    const std::int64_t last = date.wholeMonth ? DayNumber(AddMonths(date.date, 1)) - 1 : first;
    if (last < calendar.DayOf(1)) {
        return AsGiven(date) + " is before the first payment (" + DayMonthYear(calendar.DateOf(1)) +
               ")";
    }
    if (first > calendar.DayOf(periods)) {
        return AsGiven(date) + " is after the last payment (" +
               DayMonthYear(calendar.DateOf(periods)) + ")";
    }
    // The first payment on or after the first day: payments are in order, so halve.
    std::int64_t low = 0, high = periods; // DayOf(low) < first <= DayOf(high)
    if (calendar.DayOf(1) >= first) {
        high = 1;
    } else {
        low = 1;
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (calendar.DayOf(middle) >= first ? high : low) = middle;
        }
    }
    if (date.wholeMonth && calendar.DayOf(high) > last) { // a month between two payments
        return "no payment falls in " + AsGiven(date);
    }
    return static_cast<std::int32_t>(high);
}
