#include "cli/term_arguments.h"

#include "calc/loan_terms.h"

std::optional<UsageError> ReadNumberArgument(std::string_view option, std::string_view text,
                                             double& target) {
    const StrictNumber<double> number = ParseStrictNumber(text);
    if (const auto* error = std::get_if<NumberError>(&number)) {
        return ArgumentError(option, text, NumberProblem(*error));
    }
    target = std::get<double>(number);
    return std::nullopt;
}

std::string_view NumberProblem(NumberError error) {
    return error == NumberError::OutOfRange ? "is out of range" : "is not a number";
}

std::optional<UsageError> ReadPeriodicityArgument(std::string_view option, std::string_view text,
                                                  PayPeriodicity& target) {
    if (!IsPeriodicityName(text)) {
        return ArgumentError(option, text,
                             "is not a periodicity (Weekly, Bi-weekly, Monthly, Bi-monthly, "
                             "Quarterly, Semi-annually, Annual)");
    }
    target = PeriodicityFromName(std::string(text));
    return std::nullopt;
}

std::optional<UsageError> ReadCurrencyArgument(std::string_view option, std::string_view text,
                                               std::string& target) {
    if (!IsCurrencyName(text)) {
        return ArgumentError(option, text, "is not a currency (dollar, euro, pound)");
    }
    target = text;
    return std::nullopt;
}
