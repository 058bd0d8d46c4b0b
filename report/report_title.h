#pragma once

#include <string_view>

#include "calc/loan_terms.h"

// The title a payment report shows in its first row ("Loan Payment Report",
// "Mortgage Payment Report"), also the title of a document made from it.
std::string_view PaymentReportTitle(LoanKind kind);
