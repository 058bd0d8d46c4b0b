#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "plan/deal.h"

// Reading the values of a deal comparison's options. Each reader stores what
// the text gives into target, or returns a one-line refusal naming the option
// and the text as given ("is not SHAPE", or "is out of range" for a number too
// large to hold), and leaves target alone. Numbers are strict, as everywhere
// on the command line.

// "NAME,RATE,MONTHS,REVERSION,FEE[,added]": a deal's name, initial rate and
// months (0 for a variable deal), reversion rate and product fee, "added"
// when the fee is added to the loan. The name is everything before the
// figures, commas included, and may not be empty. The deal's other fields
// are left as they were.
inline constexpr std::string_view kDealShape = "NAME,RATE,MONTHS,REVERSION,FEE[,added]";
std::optional<UsageError> ReadDealArgument(std::string_view option, std::string_view text,
                                           Deal& target);

// "RATE,MONTHS_LEFT,REVERSION,EXIT_CHARGE_PERCENT".
inline constexpr std::string_view kCurrentDealShape =
    "RATE,MONTHS_LEFT,REVERSION,EXIT_CHARGE_PERCENT";
std::optional<UsageError> ReadCurrentDealArgument(std::string_view option, std::string_view text,
                                                  CurrentDeal& target);

// "RATE[,FEE]": the deal taken when a shorter initial period ends; the fee
// is 0 when not given.
inline constexpr std::string_view kNextDealShape = "RATE[,FEE]";
std::optional<UsageError> ReadNextDealArgument(std::string_view option, std::string_view text,
                                               NextDeal& target);

// "NAME:NUMBER" (list: "NAME:NUMBER,NUMBER,...", where no numbers is an empty
// list): a figure for the deal of that name. The name is everything before the
// last colon.
struct NamedNumbers {
    std::string name;
    std::vector<double> numbers;
};
std::optional<UsageError> ReadNamedNumbersArgument(std::string_view option, std::string_view text,
                                                   std::string_view shape, bool list,
                                                   NamedNumbers& target);
