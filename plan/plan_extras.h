#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/rounding.h"
#include "plan/calendar_date.h"

// What a borrower changes about a loan beyond its terms. Periods count from 1
// (the first payment) to the last period of the term; money is in the loan's
// currency; rates are annual percentages.

struct LumpSum {
    std::int32_t period;
    double amount;
};

struct RateChange {
    std::int32_t period; // the first period at the new rate
    double annualRate;
};

// What an overpayment buys: the same payment and an earlier end, or a lower
// payment and the same end.
enum class OverpaymentMode { ShortenTerm, LowerPayment };

// How a period's interest is worked out:
// - PerPeriod ("monthly", for a monthly loan): the annual rate over the
//   periods of a year, on the balance;
// - Daily: the actual days since the last payment out of 365, leap years too;
// - DailyActual: the same with each day out of the length of its own
//   calendar year, 365 or 366;
// - AnnualRest: each loan year's interest is the annual rate on the balance
//   at the start of that year, charged in equal parts with its payments;
//   what is repaid during a year bears interest until the year ends.
enum class InterestBasis { PerPeriod, Daily, DailyActual, AnnualRest };

// Whether the basis counts days, and so needs a start date.
constexpr bool CountsDays(InterestBasis basis) {
    return basis == InterestBasis::Daily || basis == InterestBasis::DailyActual;
}

// The years the allowance is counted over: from the first payment, or
// calendar years, 1 January to 31 December.
enum class AllowanceYear { Loan, Calendar };

struct PlanExtras {
    double overpayment = 0.0; // paid in every period from..to
    std::int32_t overpaymentFrom = 1;
    std::optional<std::int32_t> overpaymentTo; // to the end of the term when absent
    std::vector<LumpSum> lumpSums;             // any order; sums in one period add up
    std::vector<RateChange> rateChanges;       // any order; one per period
    // Money added to the loan at the start of a period, before its interest
    // (a fee added when a new deal starts); the payment is then worked out
    // afresh on the balance over the periods left, as at a rate change. Any
    // order; amounts not negative, periods within the term.
    std::vector<LumpSum> additions;
    double interestOnly = 0.0; // the part of the sum financed repaid only at the end
    OverpaymentMode mode = OverpaymentMode::ShortenTerm;
    bool wholePennies = false;
    // How each interest charge is rounded to a whole penny, with whole pennies.
    Rounding rounding = Rounding::Nearest;
    std::optional<double> allowancePercent; // overpayments allowed a year, % of the balance
    std::optional<std::int32_t>
        allowanceYears; // the years it applies to, from the first; all when absent
    // A payment the borrower chooses instead of the level payment of the term:
    // paid every period (with the interest-only part's interest on top) until
    // the loan is repaid, whatever the rate; what is left at the end of the
    // term is paid in its last period. Overpayments then always shorten the term.
    std::optional<double> regularPayment;
    // The day the money is lent: every payment then has its date.
    std::optional<CalendarDate> startDate;
    InterestBasis interestBasis =
        InterestBasis::PerPeriod;                      // one that counts days needs a start date
    AllowanceYear allowanceYear = AllowanceYear::Loan; // Calendar needs a start date
};
