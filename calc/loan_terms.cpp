#include "calc/loan_terms.h"

#include <algorithm>

LoanTerms DefaultLoanTerms() {
    LoanTerms terms;
    terms.kind = LoanKind::Loan;
    terms.amount = 250000.0;
    terms.years = 15;
    terms.annualRate = 8.0;
    terms.periodicity = Monthly;
    return terms;
}

LoanTerms DefaultMortgageTerms() {
    LoanTerms terms;
    terms.kind = LoanKind::Mortgage;
    terms.amount = 150000.0;
    terms.percentDown = 15.0;
    terms.years = 20;
    terms.annualRate = 5.0;
    terms.periodicity = Monthly;
    return terms;
}

bool IsCurrencyName(std::string_view name) {
    return std::find(kCurrencyNames.begin(), kCurrencyNames.end(), name) != kCurrencyNames.end();
}
