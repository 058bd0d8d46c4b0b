#pragma once

#include <array>
#include <string_view>

// The one map from the currency lists' names to the signs written before
// amounts. Every text writes the sign (UTF-8) but the loan and mortgage
// payment reports, which are fixed byte for byte as HTML character
// references: their pound is "&#8356;" (U+20A4, the lira sign), not "£",
// on purpose, for those reports are what they are.
struct CurrencySigns {
    std::string_view name;              // as the lists show it (kCurrencyNames)
    std::string_view sign;              // "$", "€", "£"
    std::string_view paymentReportSign; // "$", "&#8364;", "&#8356;"
};

inline constexpr std::array<CurrencySigns, 3> kCurrencySigns = {{
    {"dollar", "$", "$"},
    {"euro", "\xE2\x82\xAC", "&#8364;"},
    {"pound", "\xC2\xA3", "&#8356;"},
}};

// The signs of a currency list's name; nothing for any other text (which
// the texts write as its own sign).
const CurrencySigns* FindCurrencySigns(std::string_view name);
