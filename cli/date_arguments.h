#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/pay_periodicity.h"
#include "cli/command_line.h"
#include "plan/calendar_date.h"

// Periods given as dates on the command line ("2027-03-15", or "2027-03" for
// the payment that falls in that month), read once the start date and the
// term are known.

// Text shaped as a date ("YYYY-MM" or "YYYY-MM-DD"): the date, or a refusal
// of one the calendar lacks; nothing for anything else (a period number).
std::optional<std::variant<DateText, UsageError>>
ReadDateShapedArgument(std::string_view option, std::string_view whole, std::string_view text);

// A start date: "--start: '2025-02-30': is not a date (YYYY-MM-DD)".
std::optional<UsageError> ReadStartDateArgument(std::string_view option, std::string_view text,
                                                CalendarDate& target);

// One period given as a date, and where it goes: which input, which of them.
struct DatedPeriod {
    std::string option;
    std::string text; // the whole argument as typed
    DateText date;
    int input = 0;         // the caller's own code for the input
    std::size_t index = 0; // which lump sum or rate change
};

// The payment each dated period stands for, passed to set; or the first
// refusal: a date without a start date, or one outside the payments.
template <typename Set>
std::optional<UsageError>
ResolveDatedPeriods(const std::vector<DatedPeriod>& dated, const std::optional<CalendarDate>& start,
                    PayPeriodicity periodicity, std::int32_t years, Set&& set);

// The refusal or the period of one dated period.
std::variant<std::int32_t, UsageError>
PeriodOfDatedArgument(const DatedPeriod& dated, const std::optional<CalendarDate>& start,
                      PayPeriodicity periodicity, std::int32_t years);

template <typename Set>
std::optional<UsageError>
ResolveDatedPeriods(const std::vector<DatedPeriod>& dated, const std::optional<CalendarDate>& start,
                    PayPeriodicity periodicity, std::int32_t years, Set&& set) {
    for (const DatedPeriod& one : dated) {
        auto period = PeriodOfDatedArgument(one, start, periodicity, years);
        if (auto* error = std::get_if<UsageError>(&period)) {
            return *error;
        }
        set(one, std::get<std::int32_t>(period));
    }
    return std::nullopt;
}
