#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/money_text.h"
#include "calc/pay_periodicity.h"
#include "plan/calendar_date.h"

// Texts the plan writers show figures with: UTF-8, "C" locale numbers,
// amounts to the penny with thousands separators.

// "$", "€" (U+20AC) or "£" (U+00A3) for the currency list's names; any other
// text is its own symbol (calc/currency.h). Amounts are written with
// FormatMoney (calc/money_text.h).
std::string PlanCurrencySymbol(std::string_view currency);

// "1,234": a count with thousands separators.
std::string FormatCount(std::int64_t count);

// "4.5%": the annual rate with as many decimals as it needs ("%.15g").
std::string FormatPercent(double rate);

// A number of periods as a borrower counts them: years and months ("2 years
// 3 months") for periodicities that divide a year into months, years and
// weeks ("6 years 25 weeks") for weekly and bi-weekly ones, where a year is
// 52 weeks.
std::string PeriodSpanText(std::int32_t periods, PayPeriodicity periodicity);

// A year of a schedule as its total row names it: "Year 3"; in a plan with
// dates, with the months of its first and last payments, "Year 1 (Apr 2025 to
// Mar 2026)".
std::string YearTotalLabel(std::int32_t year);
std::string YearTotalLabel(std::int32_t year, const CalendarDate& firstPayment,
                           const CalendarDate& lastPayment);
