#include "cli/deal_arguments.h"

#include "cli/strict_number.h"
#include "cli/term_arguments.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        fields.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) {
            return fields;
        }
        at = next + 1;
    }
}

// Reads a field that must be a number: a refusal "is not SHAPE", or "is out
// of range" for one too large to hold.
std::optional<UsageError> ReadNumberField(std::string_view option, std::string_view text,
                                          std::string_view shape, std::string_view field,
                                          double& target) {
    const StrictNumber<double> number = ParseStrictNumber(field);
    if (const auto* error = std::get_if<NumberError>(&number)) {
        return ArgumentError(option, text,
                             *error == NumberError::OutOfRange ? std::string(NumberProblem(*error))
                                                               : "is not " + std::string(shape));
    }
    target = std::get<double>(number);
    return std::nullopt;
}

std::optional<UsageError> ReadCountField(std::string_view option, std::string_view text,
                                         std::string_view shape, std::string_view field,
                                         std::int32_t& target) {
    const std::optional<std::int32_t> count = ParseStrictInt32(field);
    if (!count) {
        return ArgumentError(option, text, "is not " + std::string(shape));
    }
    target = *count;
    return std::nullopt;
}

} // namespace

std::optional<UsageError> ReadDealArgument(std::string_view option, std::string_view text,
                                           Deal& target) {
    std::vector<std::string_view> fields = Split(text, ',');
    const bool added = fields.back() == "added";
    if (added) {
        fields.pop_back();
    }
    if (fields.size() < 5) {
        return ArgumentError(option, text, "is not " + std::string(kDealShape));
    }
    const std::size_t figures = fields.size() - 4;
    Deal deal = target;
    const std::string_view name =
        text.substr(0, std::size_t(fields[figures].data() - text.data()) - 1);
    if (name.empty()) {
        return ArgumentError(option, text, "has no name: " + std::string(kDealShape));
    }
    if (auto error = ReadNumberField(option, text, kDealShape, fields[figures], deal.initialRate)) {
        return error;
    }
    if (auto error =
            ReadCountField(option, text, kDealShape, fields[figures + 1], deal.initialMonths)) {
        return error;
    }
    if (auto error =
            ReadNumberField(option, text, kDealShape, fields[figures + 2], deal.reversionRate)) {
        return error;
    }
    if (auto error =
            ReadNumberField(option, text, kDealShape, fields[figures + 3], deal.productFee)) {
        return error;
    }
    deal.name = name;
    deal.feeAdded = added;
    target = std::move(deal);
    return std::nullopt;
}

std::optional<UsageError> ReadCurrentDealArgument(std::string_view option, std::string_view text,
                                                  CurrentDeal& target) {
    const std::vector<std::string_view> fields = Split(text, ',');
    if (fields.size() != 4) {
        return ArgumentError(option, text, "is not " + std::string(kCurrentDealShape));
    }
    CurrentDeal current;
    if (auto error = ReadNumberField(option, text, kCurrentDealShape, fields[0], current.rate)) {
        return error;
    }
    if (auto error =
            ReadCountField(option, text, kCurrentDealShape, fields[1], current.monthsLeft)) {
        return error;
    }
    if (auto error =
            ReadNumberField(option, text, kCurrentDealShape, fields[2], current.reversionRate)) {
        return error;
    }
    if (auto error =
            ReadNumberField(option, text, kCurrentDealShape, fields[3], current.exitCharge)) {
        return error;
    }
    target = current;
    return std::nullopt;
}

std::optional<UsageError> ReadNextDealArgument(std::string_view option, std::string_view text,
                                               NextDeal& target) {
    const std::vector<std::string_view> fields = Split(text, ',');
    if (fields.size() > 2) {
        return ArgumentError(option, text, "is not " + std::string(kNextDealShape));
    }
    NextDeal next;
    if (auto error = ReadNumberField(option, text, kNextDealShape, fields[0], next.rate)) {
        return error;
    }
    if (fields.size() == 2) {
        if (auto error = ReadNumberField(option, text, kNextDealShape, fields[1], next.fee)) {
            return error;
        }
    }
    target = next;
    return std::nullopt;
}

std::optional<UsageError> ReadNamedNumbersArgument(std::string_view option, std::string_view text,
                                                   std::string_view shape, bool list,
                                                   NamedNumbers& target) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        return ArgumentError(option, text, "is not " + std::string(shape));
    }
    NamedNumbers named{std::string(text.substr(0, colon)), {}};
    const std::string_view figures = text.substr(colon + 1);
    if (!(list && figures.empty())) {
        const std::vector<std::string_view> fields = Split(figures, ',');
        if (!list && fields.size() != 1) {
            return ArgumentError(option, text, "is not " + std::string(shape));
        }
        for (const std::string_view field : fields) {
            double number = 0.0;
            if (auto error = ReadNumberField(option, text, shape, field, number)) {
                return error;
            }
            named.numbers.push_back(number);
        }
    }
    target = std::move(named);
    return std::nullopt;
}
