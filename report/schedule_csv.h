#pragma once

#include <string>
#include <string_view>

#include "plan/loan_plan.h"

// The schedule of a plan as a spreadsheet file: UTF-8 without a byte-order
// mark, comma separated, CRLF line ends, a header row, then one row per
// period paid. Amounts are written as "%.2f" in the "C" locale with no
// currency symbol and no grouping; the rate with as many decimals as it
// needs ("%.15g"). The balance is written as the reports show it, as a
// magnitude, so "-0.00" never appears. Year totals are left to the
// spreadsheet. A plan with a start date has a Date column after Period.
inline constexpr std::string_view kScheduleCsvHeader =
    "Period,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n";

// With a start date, each payment's date (YYYY-MM-DD) follows its period.
inline constexpr std::string_view kDatedScheduleCsvHeader =
    "Period,Date,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n";

std::string ScheduleCsv(const LoanPlan& plan);
