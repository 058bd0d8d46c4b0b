#include "ui/planner/planner_text.h"

#include "report/plan_text.h"

namespace {

std::string Plural(std::int64_t count, const char* one, const char* many) {
    return FormatCount(count) + " " + (count == 1 ? one : many);
}

} // namespace

// The figures are written as the plan reports write them.
std::string CurrencySign(const std::string& currencyName) {
    return PlanCurrencySymbol(currencyName);
}

std::string GroupedAmount(double value) { return FormatMoney(value, ""); }

std::string MoneyText(double value, const std::string& currencyName) {
    return FormatMoney(value, PlanCurrencySymbol(currencyName));
}

std::string RateText(double annualRate) { return FormatPercent(annualRate); }

std::string GroupedCount(std::int64_t value) { return FormatCount(value); }

std::string TermText(std::int32_t periodCount, std::int32_t periodsPerYear) {
    // Counted in 64 bits, so that the most negative count has a magnitude.
    const std::int64_t periods = periodCount < 0 ? -std::int64_t{periodCount} : periodCount;
    const std::string sign = periodCount < 0 ? "-" : "";
    if (periodsPerYear <= 0) {
        return sign + Plural(periods, "period", "periods");
    }
    const std::int64_t years = periods / periodsPerYear;
    const std::int64_t rest = periods % periodsPerYear;
    std::string part;
    if (12 % periodsPerYear == 0) {
        part = Plural(rest * (12 / periodsPerYear), "month", "months");
    } else if (52 % periodsPerYear == 0) {
        part = Plural(rest * (52 / periodsPerYear), "week", "weeks");
    } else {
        part = Plural(rest, "period", "periods");
    }
    if (years == 0) {
        return sign + part;
    }
    const std::string yearText = Plural(years, "year", "years");
    return sign + (rest == 0 ? yearText : yearText + " " + part);
}
