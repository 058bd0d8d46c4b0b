#include "report/plan_text.h"

#include "calc/currency.h"
#include "report/report_text.h"

namespace {

// Inserts a comma before every group of three digits of a run of digits.
std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string Plural(std::int64_t count, std::string_view one, std::string_view many) {
    return FormatCount(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

std::string PlanCurrencySymbol(std::string_view currency) {
    if (const CurrencySigns* signs = FindCurrencySigns(currency)) {
        return std::string(signs->sign);
    }
    return std::string(currency);
}

std::string FormatCount(std::int64_t count) {
    // The magnitude in unsigned arithmetic, so that the most negative count has one too.
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    return (count < 0 ? "-" : "") + GroupThousands(std::to_string(magnitude));
}

std::string FormatPercent(double rate) {
    return FormatRate(rate) + "%";
}

std::string PeriodSpanText(std::int32_t periods, PayPeriodicity periodicity) {
    const std::int64_t perYear = PeriodsPerYear(periodicity);
    const std::int64_t count = periods; // negated safely in 64 bits
    const std::int64_t magnitude = count < 0 ? -count : count;
    const std::string sign = count < 0 ? "-" : "";
    if (perYear <= 0) {
        return sign + Plural(magnitude, "period", "periods");
    }
    const std::int64_t years = magnitude / perYear;
    const std::int64_t rest = magnitude % perYear;
    const std::string part = 12 % perYear == 0 ? Plural(rest * (12 / perYear), "month", "months")
                                               : Plural(rest * (52 / perYear), "week", "weeks");
    if (years == 0) {
        return sign + part;
    }
    const std::string yearText = Plural(years, "year", "years");
    return sign + (rest == 0 ? yearText : yearText + " " + part);
}

std::string YearTotalLabel(std::int32_t year) {
    return "Year " + FormatCount(year);
}

std::string YearTotalLabel(std::int32_t year, const CalendarDate& firstPayment,
                           const CalendarDate& lastPayment) {
    return YearTotalLabel(year) + " (" + ShortMonthAndYear(firstPayment) + " to " +
           ShortMonthAndYear(lastPayment) + ")";
}
