#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/pay_periodicity.h"
#include "cli/command_line.h"
#include "cli/strict_number.h"

// Reading a loan's terms from the command line. Each reader stores the value
// an option gives into target, or returns a one-line refusal naming the
// option and the text as given, and leaves target alone.

// A strict number: "OPTION: 'TEXT': is not a number" or "... is out of range".
std::optional<UsageError> ReadNumberArgument(std::string_view option, std::string_view text,
                                             double& target);

// What is wrong with a number the strict reader refused, as the refusal
// above words it: "is not a number", "is out of range".
std::string_view NumberProblem(NumberError error);

// One of the periodicity names as the page's list shows them.
std::optional<UsageError> ReadPeriodicityArgument(std::string_view option, std::string_view text,
                                                  PayPeriodicity& target);

// One of the currency names as the pages' lists show them.
std::optional<UsageError> ReadCurrencyArgument(std::string_view option, std::string_view text,
                                               std::string& target);

// "PERIOD:NUMBER", as --lump and --rate-from take it; shape names the whole
// for the refusal ("PERIOD:AMOUNT", "MONTH:AMOUNT"). A number too large to
// hold is refused as every number option refuses it; anything else that is
// not of the shape is refused as such.
std::optional<UsageError> ReadPeriodPairArgument(std::string_view option, std::string_view text,
                                                 std::string_view shape,
                                                 std::pair<std::int32_t, double>& target);

// A period as --from and --to take it: "OPTION: 'TEXT': is not " + what
// ("a period number", "a month number").
std::optional<UsageError> ReadPeriodArgument(std::string_view option, std::string_view text,
                                             std::string_view what, std::int32_t& target);
