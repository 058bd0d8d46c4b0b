#pragma once

#include "calc/loan_terms.h"

// What a loan's terms put down and what they finance. The calculators fill
// their result records with these figures and the plan engine starts from
// them, so both work from the same bits.
struct Financing {
    double downPayment = 0.0; // mortgages only
    double amountFinanced = 0.0;
};

// A mortgage: percentDown % of the price is paid down, the rest is financed.
Financing MortgageFinancing(double price, double percentDown);

// A loan finances its whole amount; a mortgage as MortgageFinancing.
Financing FinancingOf(const LoanTerms& terms);
