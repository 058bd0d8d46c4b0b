#include "plan/calendar_date.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A run of exactly `digits` decimal digits.
std::optional<std::int32_t> Digits(std::string_view text, std::size_t digits) {
    if (text.size() != digits) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Padded(std::int64_t value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    while (static_cast<int>(text.size()) < width) {
        text.insert(text.begin(), '0');
    }
    return (value < 0 ? "-" : "") + text;
}

} // namespace

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int64_t year, std::int32_t month) {
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(const CalendarDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

// The civil-calendar day count of the proleptic Gregorian calendar, in eras
// of 400 years that begin on 1 March so that the leap day ends a year.
std::int64_t DayNumber(const CalendarDate& date) {
    const std::int64_t year = std::int64_t{date.year} - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDayNumber(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t month = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * month + 2) / 5 + 1;
    const std::int64_t monthOfYear = month < 10 ? month + 3 : month - 9;
    const std::int64_t year = yearOfEra + era * 400 + (monthOfYear <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(monthOfYear),
            static_cast<std::int32_t>(day)};
}

CalendarDate AddMonths(const CalendarDate& date, std::int64_t months) {
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    const std::int32_t month = static_cast<std::int32_t>(index - year * 12) + 1;
    const std::int32_t day = std::min(date.day, DaysInMonth(year, month));
    return {static_cast<std::int32_t>(year), month, day};
}

std::optional<DateText> ParseDateText(std::string_view text) {
    if (text.size() != 7 && text.size() != 10) {
        return std::nullopt;
    }
    if (text[4] != '-' || (text.size() == 10 && text[7] != '-')) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> year = Digits(text.substr(0, 4), 4);
    const std::optional<std::int32_t> month = Digits(text.substr(5, 2), 2);
    const std::optional<std::int32_t> day =
        text.size() == 10 ? Digits(text.substr(8, 2), 2) : std::optional<std::int32_t>(1);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CalendarDate date{*year, *month, *day};
    if (!IsValidDate(date)) {
        return std::nullopt;
    }
    return DateText{date, text.size() == 7};
}

std::string IsoDate(const CalendarDate& date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
}

std::string IsoMonth(const CalendarDate& date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2);
}

std::string MonthAndYear(const CalendarDate& date) {
    return std::string(kMonthNames[std::size_t(date.month - 1)]) + " " + std::to_string(date.year);
}

std::string ShortMonthAndYear(const CalendarDate& date) {
    return std::string(kMonthNames[std::size_t(date.month - 1)], 3) + " " +
           std::to_string(date.year);
}

std::string DayMonthYear(const CalendarDate& date) {
    return std::to_string(date.day) + " " + MonthAndYear(date);
}

std::string ShortDate(const CalendarDate& date) {
    return std::to_string(date.day) + " " + ShortMonthAndYear(date);
}
