#include "cli/date_arguments.h"

#include "calc/loan_terms.h"
#include "plan/payment_dates.h"

namespace {

bool DateShaped(std::string_view text) {
    return (text.size() == 7 || text.size() == 10) && text[4] == '-';
}

} // namespace

std::optional<std::variant<DateText, UsageError>>
ReadDateShapedArgument(std::string_view option, std::string_view whole, std::string_view text) {
    if (!DateShaped(text)) {
        return std::nullopt;
    }
    if (std::optional<DateText> date = ParseDateText(text)) {
        return *date;
    }
    return ArgumentError(option, whole, "is not a date (YYYY-MM-DD, or YYYY-MM for a month)");
}

std::optional<UsageError> ReadStartDateArgument(std::string_view option, std::string_view text,
                                                CalendarDate& target) {
    const std::optional<DateText> date = ParseDateText(text);
    if (!date || date->wholeMonth) {
        return ArgumentError(option, text, "is not a date (YYYY-MM-DD)");
    }
    target = date->date;
    return std::nullopt;
}

std::variant<std::int32_t, UsageError>
PeriodOfDatedArgument(const DatedPeriod& dated, const std::optional<CalendarDate>& start,
                      PayPeriodicity periodicity, std::int32_t years) {
    if (!start) {
        return UsageError{dated.option + ": '" + EscapedForMessage(dated.text) +
                          "': a date needs --start, the day the money is lent"};
    }
    const std::int64_t periods = std::int64_t{years} * PeriodsPerYear(periodicity);
    if (periods < 1 || periods > kMaxCalculatedPeriods) {
        return std::int32_t{0}; // the term itself is refused, by name, when the plan is checked
    }
    auto period = PeriodOfDate(*start, periodicity, static_cast<std::int32_t>(periods), dated.date);
    if (auto* problem = std::get_if<std::string>(&period)) {
        return UsageError{dated.option + ": '" + EscapedForMessage(dated.text) + "': " + *problem};
    }
    return std::get<std::int32_t>(period);
}
