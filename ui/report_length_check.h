#pragma once

#include <cstdint>

#include "calc/loan_terms.h"
#include "calc/pay_periodicity.h"

class FieldExchange;

// The length check a page and the planner make after reading the fields.

// Refuses a length the report cannot be made for: years x periods a year
// that do not fit in a 32-bit count, a report too large to build and show, or
// fewer than 1 year. The user is told why and the years field gets the focus.
// Returns true when the report can be made.
bool AcceptReportLength(FieldExchange& dx, int yearsId, std::int32_t years,
                        PayPeriodicity periodicity, bool bShowAmortization);

// The fields of the inputs the figures are made of (a loan has no percentage
// down: its amount's field stands for it).
struct FigureFieldIds {
    int amount;
    int percentDown;
    int rate;
};

// Refuses terms whose payment, schedule or totals would not be finite numbers:
// the field to blame (the amount or price, the percentage down, or the rate)
// is named in the message, "Interest rate, %: too large: the figures
// overflow", and gets the focus. Returns true when every figure is a number.
bool AcceptFiniteFigures(FieldExchange& dx, const LoanTerms& terms, const FigureFieldIds& ids);

// Message for a length whose payments cannot be counted, or whose years
// digits do not fit in 32 bits at all, by the sign the user typed: a large
// negative length is not "too long".
const char* TooManyPaymentsMessage(bool bNegative);
