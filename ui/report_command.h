#pragma once

#include <cstdint>
#include <string>

#include "calc/pay_periodicity.h"

struct LoanTerms;
class FieldExchange;

// The steps "Calculate" shares on both pages, after the fields are read.

// Refuses a length the report cannot be made for: years x periods a year
// that do not fit in a 32-bit count, or a report too large to build and show.
// The user is told why and the years field gets the focus. Returns true when
// the report can be made.
bool AcceptReportLength(FieldExchange& dx, int yearsId, std::int32_t years,
                        PayPeriodicity periodicity, bool bShowAmortization);

// Message for a length whose payments cannot be counted, or whose years
// digits do not fit in 32 bits at all, by the sign the user typed: a large
// negative length is not "too long".
const char* TooManyPaymentsMessage(bool bNegative);

// Builds the report and shows it in a new modal report window over the main
// window. A failure to build it (out of memory) abandons the command with an
// error box.
void ShowPaymentReport(const LoanTerms& terms, bool bShowAmortization);
