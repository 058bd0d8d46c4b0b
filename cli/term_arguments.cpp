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

std::optional<UsageError> ReadPeriodPairArgument(std::string_view option, std::string_view text,
                                                 std::string_view shape,
                                                 std::pair<std::int32_t, double>& target) {
    const std::size_t colon = text.find(':');
    const std::optional<std::int32_t> period =
        colon == std::string_view::npos ? std::nullopt : ParseStrictInt32(text.substr(0, colon));
    const std::string notOfShape = "is not " + std::string(shape);
    if (!period) {
        return ArgumentError(option, text, notOfShape);
    }
    const StrictNumber<double> number = ParseStrictNumber(text.substr(colon + 1));
    if (const auto* error = std::get_if<NumberError>(&number)) {
        return ArgumentError(option, text,
                             *error == NumberError::OutOfRange ? NumberProblem(*error)
                                                               : std::string_view(notOfShape));
    }
    target = {*period, std::get<double>(number)};
    return std::nullopt;
}

std::optional<UsageError> ReadPeriodArgument(std::string_view option, std::string_view text,
                                             std::string_view what, std::int32_t& target) {
    const std::optional<std::int32_t> period = ParseStrictInt32(text);
    if (!period) {
        return ArgumentError(option, text, "is not " + std::string(what));
    }
    target = *period;
    return std::nullopt;
}
