#pragma once

#include <string>

#include "report/payment_calculators.h"

// A second, deliberately naive implementation of the two reports, written
// straight from their definition: whole-document replace-all passes, a fresh
// copy of every row template, numbers through snprintf. The production code
// must produce the same bytes for every input.
std::string ReferenceLoanReport(CLoanCalculator& calculator, const std::string& currency,
                                bool showAmortization);
std::string ReferenceMortgageReport(CMortgagePaymentCalculator& calculator,
                                    const std::string& currency, bool showAmortization);
