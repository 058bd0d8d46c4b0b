#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan_extras.h"

// A mortgage deal as a lender offers it, and the question a borrower asks of
// several: which costs least, and when does one overtake another. Money is in
// the loan's currency, rates are annual percentages, payments monthly.

struct Deal {
    std::string name;
    double initialRate = 0.0;       // for the first initialMonths
    std::int32_t initialMonths = 0; // 0: a variable deal, at the reversion rate throughout
    double reversionRate = 0.0;     // for the rest of the term
    double productFee = 0.0;
    bool feeAdded = false;  // added to the loan rather than paid up front
    double otherFees = 0.0; // valuation, legal, broker: paid up front
    double cashback = 0.0;  // received at the start
    // Early repayment charges, % of the balance repaid, one for each year of
    // the initial period (5, 4, 3, 2, 1); empty for none.
    std::vector<double> earlyRepaymentCharges;
    // Overpayments allowed without charge during the initial period, % of the
    // balance at the start of each year; when absent, kDefaultOverpaymentAllowance
    // for a deal with early repayment charges, and none without.
    std::optional<double> overpaymentAllowance;
};

// The allowance of a deal with early repayment charges that gives none: what
// fixed deals commonly allow each year.
inline constexpr double kDefaultOverpaymentAllowance = 10.0;

// The deal the borrower is on now, for "switch now or wait". Its balance is
// the comparison's amount.
struct CurrentDeal {
    double rate = 0.0;           // in force now
    std::int32_t monthsLeft = 0; // of its fixed rate
    double reversionRate = 0.0;  // after that
    double exitCharge = 0.0;     // for leaving now, % of the balance repaid
};

// The deal a borrower expects to remortgage to when an initial period ends
// before the horizon: its rate from then to the end of the term, and its fee,
// paid when it starts.
struct NextDeal {
    double rate = 0.0;
    double fee = 0.0;
};

// What staying on the current deal means once its fixed rate ends.
enum class AfterCurrentFix {
    Reversion,   // its reversion rate to the end of the term
    BestNewDeal, // the new deal that costs least over what is left of the horizon
};

struct DealComparisonInputs {
    double amount = 0.0;    // to borrow, or the balance to remortgage
    std::int32_t years = 0; // the (remaining) term
    std::string currency = "pound";
    std::vector<Deal> deals; // in the order they are shown
    // The months the deals are measured over; when absent the longest initial
    // period among them (the whole term when all are variable).
    std::optional<std::int32_t> horizonMonths;
    // Overpayments made on every deal: the regular overpayment with its
    // periods, lump sums, what they buy and whole pennies. The deals' own rates
    // replace any rate changes; an interest-only part and an allowance given
    // here are not used.
    PlanExtras overpayments;
    std::optional<CurrentDeal> current;
    AfterCurrentFix afterFix = AfterCurrentFix::Reversion;
    // When given, a new deal whose initial period ends before the horizon
    // moves to it the month after; without, it pays its reversion rate.
    std::optional<NextDeal> next;
};

// At most this many deals are compared at once.
inline constexpr std::size_t kMaxDeals = 20;

// The longest term a comparison takes: every deal keeps its months to the end
// of the term, and twenty deals over the plan engine's longest term would
// need gigabytes.
inline constexpr std::int32_t kMaxDealYears = 100;

// The inputs of a comparison, so that a caller can point at the one that is
// wrong (a command-line option, a cell of a window).
enum class DealInput {
    Amount,
    Years,
    Horizon,
    Deals, // the list as a whole: none, or too many
    Name,
    InitialRate,
    InitialMonths,
    ReversionRate,
    ProductFee,
    OtherFees,
    Cashback,
    EarlyRepaymentCharge,
    OverpaymentAllowance,
    Overpayments, // the overpayments, as the plan engine checks them
    CurrentRate,
    CurrentMonthsLeft,
    CurrentReversionRate,
    ExitCharge,
    NextRate, // of the deal taken when a shorter initial period ends
    NextFee,
};

struct DealInputError {
    DealInput input;
    std::size_t deal = 0; // which deal, in the order given, for a deal's own inputs
    std::string
        problem; // the whole sentence: "Deal 2 (5-year fix), product fee: must not be negative"
    std::string reason; // what is wrong, without the input's name: "must not be negative"
};
