#include "calc/financing.h"

#include "calc/percent.h"

Financing MortgageFinancing(double price, double percentDown) {
    const double down = (percentDown * price) * kPercent;
    return {down, price - down};
}

Financing FinancingOf(const LoanTerms& terms) {
    if (terms.kind == LoanKind::Mortgage) {
        return MortgageFinancing(terms.amount, terms.percentDown);
    }
    return {0.0, terms.amount};
}
