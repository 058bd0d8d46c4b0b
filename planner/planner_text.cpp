#include "planner/planner_text.h"

#include "report/plan_text.h"

// The figures are written as the plan reports write them.
std::string CurrencySign(const std::string& currencyName) {
    return PlanCurrencySymbol(currencyName);
}

std::string GroupedAmount(double value) {
    return FormatMoney(value, "");
}

std::string MoneyText(double value, const std::string& currencyName) {
    return FormatMoney(value, PlanCurrencySymbol(currencyName));
}

std::string RateText(double annualRate) {
    return FormatPercent(annualRate);
}

std::string GroupedCount(std::int64_t value) {
    return FormatCount(value);
}
