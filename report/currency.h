#pragma once

#include <string>

// The currency list's entry to the symbol the loan and mortgage payment
// reports write before amounts: "dollar" -> "$", "euro" -> "&#8364;",
// "pound" -> "&#8356;" (U+20A4, the lira sign, not U+00A3: the pound's symbol
// in those reports; see calc/currency.h). Any other text is its own symbol.
std::string CurrencySymbolFromName(std::string strCurrency);
