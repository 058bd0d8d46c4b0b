#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What is wrong with an input, in the words the refusals of plans and deals
// share; nothing when it is good.

// An annual rate: finite and above -100 %, where 1 + rate per period would
// be zero or negative and a level payment has no meaning.
std::optional<std::string> RateProblem(double annualRate);

// A sum of money paid or received: finite and not negative.
std::optional<std::string> MoneyProblem(double amount);

// A whole number as the refusals write it: plain digits, no separators.
std::string WholeNumberText(std::int64_t value);
