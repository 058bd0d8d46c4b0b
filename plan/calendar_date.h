#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day of the Gregorian calendar, as a borrower writes it.
struct CalendarDate {
    std::int32_t year = 1970;
    std::int32_t month = 1; // 1 to 12
    std::int32_t day = 1;   // 1 to the month's last day

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Start dates are accepted in these years; payment dates run on from them.
inline constexpr std::int32_t kFirstStartYear = 1900;
inline constexpr std::int32_t kLastStartYear = 2200;

bool IsLeapYear(std::int64_t year);
std::int32_t DaysInMonth(std::int64_t year, std::int32_t month);
bool IsValidDate(const CalendarDate& date);

// Days since 1970-01-01 (negative before it), and back.
std::int64_t DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(std::int64_t days);

// `months` calendar months after date; a day the month lacks becomes its
// last day (31 January + 1 month is 28 or 29 February).
CalendarDate AddMonths(const CalendarDate& date, std::int64_t months);

// A date as typed: "YYYY-MM-DD", or "YYYY-MM" for a whole month (day absent).
struct DateText {
    CalendarDate date; // day 1 for a whole month
    bool wholeMonth = false;
};
// Nothing for anything else, or a day the calendar lacks ("2025-02-30").
std::optional<DateText> ParseDateText(std::string_view text);

std::string IsoDate(const CalendarDate& date);           // "2044-06-15"
std::string IsoMonth(const CalendarDate& date);          // "2044-06"
std::string MonthAndYear(const CalendarDate& date);      // "June 2044"
std::string ShortMonthAndYear(const CalendarDate& date); // "Jun 2044"
std::string DayMonthYear(const CalendarDate& date);      // "15 June 2044"
std::string ShortDate(const CalendarDate& date);         // "15 Jun 2044"
