#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "calc/pay_periodicity.h"
#include "plan/calendar_date.h"

// When the payments of a loan lent on a start date fall due. Payment k falls
// k periods after the start: 1, 2, 3, 6 or 12 calendar months a period,
// always counted from the start date (a loan lent on 31 January pays on 28 or
// 29 February, 31 March, 30 April, ...), or 7 or 14 days.

// Payment `period`'s date; period 0 is the start date itself.
CalendarDate PaymentDate(const CalendarDate& start, PayPeriodicity periodicity,
                         std::int64_t period);

// Walks the payment dates in order, one period at a time, cheaply.
class PaymentCalendar {
public:
    PaymentCalendar(const CalendarDate& start, PayPeriodicity periodicity);
    // The date of payment `period` (from 0), and its day number.
    CalendarDate DateOf(std::int64_t period) const;
    std::int64_t DayOf(std::int64_t period) const;

private:
    CalendarDate m_start;
    std::int64_t m_startDay;
    std::int32_t m_monthsPerPeriod; // 0 for weekly and bi-weekly
    std::int32_t m_daysPerPeriod;
};

// The days from fromDay up to toDay (day numbers; fromDay counted, toDay
// not, as a period's interest runs from the day of the previous payment to
// the day before this one), told apart by the length of the calendar year
// each falls in: 15 December 2023 to 15 January 2024 is 17 days of 2023 and
// 14 of 2024.
struct DaysByYearLength {
    std::int32_t common = 0; // days of 365-day years
    std::int32_t leap = 0;   // days of 366-day years
};
DaysByYearLength SplitDaysByYearLength(std::int64_t fromDay, std::int64_t toDay);

// The payment a date given for an input stands for: for a day, the first
// payment on or after it; for a whole month ("2027-03"), the first payment
// that falls in it. Or why none does, naming the date as given: "2019-05 is
// before the first payment (15 April 2025)", "2070-01-01 is after the last
// payment (15 March 2050)", "no payment falls in 2027-02".
std::variant<std::int32_t, std::string> PeriodOfDate(const CalendarDate& start,
                                                     PayPeriodicity periodicity,
                                                     std::int32_t periods, const DateText& date);
