#pragma once

#include <cstdint>

#include "calc/loan_terms.h"

// A loan with the pages' defaults but for the figures given.
inline LoanTerms Loan(double amount, std::int32_t years, double rate, PayPeriodicity periodicity) {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = amount;
    terms.years = years;
    terms.annualRate = rate;
    terms.periodicity = periodicity;
    return terms;
}
