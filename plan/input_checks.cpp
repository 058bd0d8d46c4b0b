#include "plan/input_checks.h"

#include <charconv>
#include <cmath>

std::optional<std::string> RateProblem(double annualRate) {
    if (!std::isfinite(annualRate)) {
        return "is not a finite number";
    }
    if (!(annualRate > -100.0)) {
        return "must be more than -100";
    }
    return std::nullopt;
}

std::optional<std::string> MoneyProblem(double amount) {
    if (!std::isfinite(amount)) {
        return "is not a finite number";
    }
    if (amount < 0.0) {
        return "must not be negative";
    }
    return std::nullopt;
}

std::string WholeNumberText(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
