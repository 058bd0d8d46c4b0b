#include "calc/currency.h"

#include <algorithm>

#include "calc/loan_terms.h"

static_assert(std::equal(kCurrencySigns.begin(), kCurrencySigns.end(), kCurrencyNames.begin(),
                         kCurrencyNames.end(),
                         [](const CurrencySigns& signs, std::string_view name) {
                             return signs.name == name;
                         }),
              "every name of the currency lists has its signs, in the lists' order");

const CurrencySigns* FindCurrencySigns(std::string_view name) {
    const auto found =
        std::find_if(kCurrencySigns.begin(), kCurrencySigns.end(),
                     [name](const CurrencySigns& signs) { return signs.name == name; });
    return found == kCurrencySigns.end() ? nullptr : &*found;
}
