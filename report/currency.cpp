#include "report/currency.h"

std::string CurrencySymbolFromName(std::string strCurrency) {
    // Compared in this order; once replaced, later names see the symbol.
    if (strCurrency == "dollar") {
        strCurrency = "$";
    }
    if (strCurrency == "euro") {
        strCurrency = "&#8364;";
    }
    if (strCurrency == "pound") {
        strCurrency = "&#8356;";
    }
    return strCurrency;
}
