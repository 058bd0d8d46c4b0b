#pragma once

#include <string>

// The currency list's entry to the symbol the report writes before amounts:
// "dollar" -> "$", "euro" -> "&#8364;", "pound" -> "&#8356;" (U+20A4, the lira
// sign, not U+00A3: the pound's symbol in the reports). Any other text is its
// own symbol.
std::string CurrencySymbolFromName(std::string strCurrency);
