#pragma once

#include <string>
#include <string_view>

#include "plan/deal_comparison.h"

// Deals compared, month by month, as a spreadsheet file: UTF-8 without a
// byte-order mark, comma separated, CRLF line ends, a header row, then for
// each outcome in the order of DealComparison::outcomes one row per month it
// is paid. Names are quoted where CSV needs it (a comma, a quote, a line
// break). Amounts are "%.2f" in the "C" locale, without currency or grouping,
// and never "-0.00"; the rate with as many decimals as it needs ("%.15g").
// Fees are the month's fees and charges less cashback, as DealMonth counts them.
inline constexpr std::string_view kDealComparisonCsvHeader =
    "Deal,Month,Annual rate %,Payment,Interest,Principal,Fees,Balance,Cumulative true cost\r\n";

std::string DealComparisonCsv(const DealComparison& comparison);
