#include "report/currency.h"

#include "calc/currency.h"

std::string CurrencySymbolFromName(std::string strCurrency) {
    if (const CurrencySigns* signs = FindCurrencySigns(strCurrency)) {
        return std::string(signs->paymentReportSign);
    }
    return strCurrency;
}
