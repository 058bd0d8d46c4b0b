#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/deal.h"
#include "plan/repayment_plan.h"

// Deals worked out with the plan engine and set side by side.

// What a deal costs over a stretch of months from the start. The true cost
// is interest + fees - cashback: principal repaid is not a cost. A fee added
// to the loan counts in full, and its interest is in the interest.
struct DealCosts {
    std::int32_t months = 0;
    double payments = 0.0;  // monthly payments and overpayments
    double feesPaid = 0.0;  // fees paid, charges for leaving and for overpaying
    double feesAdded = 0.0; // fees added to the loan, never paid up front
    double cashback = 0.0;
    double interest = 0.0;
    double trueCost = 0.0;
    double endBalance = 0.0; // outstanding at the end of the stretch
};

// One month of a deal, as its CSV row and its chart point.
struct DealMonth {
    std::int32_t month = 0; // 1, 2, ...
    double annualRate = 0.0;
    double payment = 0.0; // the scheduled payment
    double interest = 0.0;
    double principal = 0.0; // of the payment and any overpayment
    double fees = 0.0;      // fees and charges, less cashback, counted in this month (the first)
    double balance = 0.0;
    double cumulativeTrueCost = 0.0; // up to and including this month
};

struct DealOutcome {
    std::string name;
    bool stay = false;           // staying on the current deal
    double initialPayment = 0.0; // the monthly payment during the initial period
    double laterPayment = 0.0;   // after it; the same for a variable deal
    DealCosts initialPeriod;     // over the initial period (none for a variable deal)
    DealCosts horizon;
    DealCosts term;
    // Percent, as worked out, before rounding for show; none for staying on
    // the current deal, which is no new credit.
    std::optional<double> aprc;
    std::vector<DealMonth> months; // every month paid, to the end of the term
    // Years of the initial period whose overpayments exceed the deal's allowance.
    std::vector<AllowanceExcess> allowanceExcesses;
    // When the initial period runs past the horizon: the early repayment
    // charge on the balance at the end of the horizon, by the % of the year
    // that month falls in, which the true cost over the horizon leaves out.
    std::optional<double> chargeToLeave;
    // The deal moved to the next deal when its initial period ended.
    bool movedToNextDeal = false;
};

// From `month` on, deal `overtaking` has cost less, over the months so far,
// than deal `overtaken`, which cost less before.
struct BreakEven {
    std::size_t overtaken = 0;
    std::size_t overtaking = 0;
    std::int32_t month = 0;
};

// The next deal a deal whose initial period ends before the horizon must
// get, from `month`, the month after that period, for its true cost over the
// horizon to be no more than that of the cheapest deal whose initial period
// lasts the horizon: the highest rate, in hundredths of a percent, that does,
// so that one hundredth more does not; none when even 0 % does not.
struct NextDealBreakEven {
    std::size_t outcome = 0;
    std::int32_t month = 0;
    std::optional<std::int64_t> rateHundredths;
};

struct DealComparison {
    DealComparisonInputs inputs;
    std::int32_t termMonths = 0;
    std::int32_t horizonMonths = 0;
    // "Stay" first when there is a current deal, then the deals in the order given.
    std::vector<DealOutcome> outcomes;
    std::size_t cheapest = 0;          // over the horizon
    std::vector<BreakEven> breakEvens; // in the order of the month, then of the pair
    // In the order of the outcomes; none unless a deal's initial period lasts
    // the horizon, to be beaten.
    std::vector<NextDealBreakEven> nextDealBreakEvens;
};

// Rates a next deal is solved over: from 0 to this many hundredths of a
// percent; a deal that beats the target even at the top is given the top.
inline constexpr std::int64_t kMaxNextDealHundredths = 100'000; // 1,000 %

// Works out every deal, or names the first input that makes it impossible:
// an amount of 0 or less, a term under 1 year, no deals or more than
// kMaxDeals, negative fees or cashback, rates of -100 % or less, an initial
// period longer than the term, charges outside 0 to 100 %, a horizon outside
// the term, overpayments the plan engine refuses.
std::variant<DealComparison, DealInputError> CompareDeals(const DealComparisonInputs& inputs);

// The first deal that has the name of an earlier deal, refused on its name:
// a name picks one deal out (its column, its other figures). Deals left
// without a name are told apart by their numbers.
std::optional<DealInputError> FindRepeatedDealName(const std::vector<Deal>& deals);

// The annual percentage rate of charge of money lent, repaid by payments at
// the end of each month (payments[0] after 1 month), with charges paid when
// the money is lent: the X, in percent, at which
//   lent = charges + sum of payments[k] / (1 + X)^((k + 1) / 12).
// Solved by bisection to well below a hundredth of a percent: the monthly
// case of AnnualPercentageRate (plan/annual_percentage_rate.h), which credit
// agreements' APRs use too.
double Aprc(double lent, double charges, const std::vector<double>& payments);

// An APRC as lenders show it: one decimal, a 5 in the second decimal
// rounded up: 5.25 -> "5.3%", 5.249 -> "5.2%".
std::string AprcText(double percent);
