#pragma once

#include <cstdint>
#include <string>

// How the planner writes figures for people: UTF-8 text, the point as
// decimal separator and the comma between thousands whatever the user's
// locale, amounts to the penny, the currency as its sign.

// "$", "€" or "£" for the currency list's names; any other name as it is.
std::string CurrencySign(const std::string& currencyName);

// "1,234,567.89"; "-12.50"; a value that rounds to zero is "0.00"; non-finite
// values as "inf", "-inf", "nan".
std::string GroupedAmount(double value);

// GroupedAmount behind the sign: "£1,234.56", "-£12.50".
std::string MoneyText(double value, const std::string& currencyName);

// "5%", "7.25%": the rate with as many decimals as it needs.
std::string RateText(double annualRate);

// "1,234": counts with the thousands separator.
std::string GroupedCount(std::int64_t value);
