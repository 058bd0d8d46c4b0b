#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pay_periodicity.h"

// The two kinds of loan the calculator knows. A mortgage finances a sale
// price less a percentage paid down, and is always paid monthly.
enum class LoanKind { Loan, Mortgage };

// The terms of one loan, as a page or the command line states them. The
// defaults are those a page shows when it opens.
struct LoanTerms {
    LoanKind kind = LoanKind::Loan;
    double amount = 0.0;      // the loan amount, or the sale price of a home
    double percentDown = 0.0; // mortgages only
    std::int32_t years = 0;
    double annualRate = 0.0; // percent
    PayPeriodicity periodicity = Monthly;
    std::string currency = "dollar"; // one of kCurrencyNames, as the lists show it
};

// At most this many payment periods are calculated, by a report or a plan:
// a schedule of about 130 MB, built in well under a second.
inline constexpr std::int64_t kMaxCalculatedPeriods = 4'000'000;

LoanTerms DefaultLoanTerms();
LoanTerms DefaultMortgageTerms();

// The currencies in the order the lists show them; the first is the default.
inline constexpr std::array<std::string_view, 3> kCurrencyNames = {"dollar", "euro", "pound"};

bool IsCurrencyName(std::string_view name);
