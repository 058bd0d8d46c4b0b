#include "plan/deal_comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "calc/money.h"
#include "plan/annual_percentage_rate.h"
#include "plan/input_checks.h"
#include "plan/loan_length.h"

namespace {

// --- Checking the inputs ---

// name: the input as a sentence names it ("Amount", "Deal 2 (Tracker), cashback").
DealInputError Refuse(DealInput input, const std::string& name, std::string reason,
                      std::size_t deal = 0) {
    return {input, deal, name + ": " + reason, std::move(reason)};
}

std::optional<std::string> PercentProblem(double percent) {
    if (!std::isfinite(percent) || percent < 0.0 || percent > 100.0) {
        return "must be between 0 and 100";
    }
    return std::nullopt;
}

std::optional<std::string> MonthsProblem(std::int32_t months, std::int32_t termMonths) {
    if (months < 0) {
        return "must not be negative";
    }
    if (months > termMonths) {
        return "is longer than the term (" + WholeNumberText(termMonths) + " months)";
    }
    return std::nullopt;
}

std::string DealName(const Deal& deal, std::size_t index) {
    return deal.name.empty() ? "Deal " + WholeNumberText(std::int64_t(index) + 1) : deal.name;
}

std::optional<DealInputError> CheckDeal(const Deal& deal, std::size_t index,
                                        std::int32_t termMonths) {
    const std::string who = "Deal " + WholeNumberText(std::int64_t(index) + 1) +
                            (deal.name.empty() ? "" : " (" + deal.name + ")") + ", ";
    const auto refuse = [&](DealInput input, const std::string& what, const std::string& problem) {
        return Refuse(input, who + what, problem, index);
    };
    // Names stand in tables and file names' messages: no line breaks or escapes.
    if (std::any_of(deal.name.begin(), deal.name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        return Refuse(DealInput::Name,
                      "Deal " + WholeNumberText(std::int64_t(index) + 1) + ", name",
                      "must not hold control characters", index);
    }
    if (auto problem = MonthsProblem(deal.initialMonths, termMonths)) {
        return refuse(DealInput::InitialMonths, "initial period", *problem);
    }
    if (deal.initialMonths > 0) {
        if (auto problem = RateProblem(deal.initialRate)) {
            return refuse(DealInput::InitialRate, "initial rate", *problem);
        }
    }
    if (auto problem = RateProblem(deal.reversionRate)) {
        return refuse(DealInput::ReversionRate, "reversion rate", *problem);
    }
    if (auto problem = MoneyProblem(deal.productFee)) {
        return refuse(DealInput::ProductFee, "product fee", *problem);
    }
    if (auto problem = MoneyProblem(deal.otherFees)) {
        return refuse(DealInput::OtherFees, "other fees", *problem);
    }
    if (auto problem = MoneyProblem(deal.cashback)) {
        return refuse(DealInput::Cashback, "cashback", *problem);
    }
    for (std::size_t year = 0; year < deal.earlyRepaymentCharges.size(); ++year) {
        if (auto problem = PercentProblem(deal.earlyRepaymentCharges[year])) {
            return refuse(DealInput::EarlyRepaymentCharge,
                          "early repayment charge in year " +
                              WholeNumberText(std::int64_t(year) + 1),
                          *problem);
        }
    }
    if (deal.overpaymentAllowance) {
        if (auto problem = PercentProblem(*deal.overpaymentAllowance)) {
            return refuse(DealInput::OverpaymentAllowance, "overpayment allowance", *problem);
        }
    }
    return std::nullopt;
}

std::optional<DealInputError> CheckInputs(const DealComparisonInputs& in) {
    if (!std::isfinite(in.amount) || !(in.amount > 0.0)) {
        return Refuse(DealInput::Amount, "Amount", "must be more than 0");
    }
    if (IsLengthTooShort(in.years)) {
        return Refuse(DealInput::Years, "Years", std::string(kLengthTooShortProblem));
    }
    if (in.years > kMaxDealYears) {
        return Refuse(DealInput::Years, "Years",
                      "must not be more than " + WholeNumberText(kMaxDealYears) +
                          " for a mortgage deal");
    }
    const std::int32_t termMonths = in.years * 12;
    if (in.deals.empty()) {
        return Refuse(DealInput::Deals, "Deals", "at least one deal is needed");
    }
    if (in.deals.size() > kMaxDeals) {
        return Refuse(DealInput::Deals, "Deals",
                      "at most " + WholeNumberText(std::int64_t(kMaxDeals)) +
                          " deals are compared at once");
    }
    if (in.horizonMonths && (*in.horizonMonths < 1 || *in.horizonMonths > termMonths)) {
        return Refuse(DealInput::Horizon, "Horizon",
                      "must be between 1 and " + WholeNumberText(termMonths) +
                          " months (the term)");
    }
    for (std::size_t i = 0; i < in.deals.size(); ++i) {
        if (auto error = CheckDeal(in.deals[i], i, termMonths)) {
            return error;
        }
    }
    if (auto error = FindRepeatedDealName(in.deals)) {
        return error;
    }
    if (in.next) {
        if (auto problem = RateProblem(in.next->rate)) {
            return Refuse(DealInput::NextRate, "Next deal, rate", *problem);
        }
        if (auto problem = MoneyProblem(in.next->fee)) {
            return Refuse(DealInput::NextFee, "Next deal, fee", *problem);
        }
    }
    if (in.current) {
        const CurrentDeal& current = *in.current;
        if (auto problem = RateProblem(current.rate)) {
            return Refuse(DealInput::CurrentRate, "Current deal, rate", *problem);
        }
        if (auto problem = MonthsProblem(current.monthsLeft, termMonths)) {
            return Refuse(DealInput::CurrentMonthsLeft, "Current deal, months left", *problem);
        }
        if (auto problem = RateProblem(current.reversionRate)) {
            return Refuse(DealInput::CurrentReversionRate, "Current deal, reversion rate",
                          *problem);
        }
        if (auto problem = PercentProblem(current.exitCharge)) {
            return Refuse(DealInput::ExitCharge, "Current deal, charge for leaving", *problem);
        }
    }
    return std::nullopt;
}

// --- Working a deal out ---

// The rates of a deal from its first month: a rate and the month it starts in.
struct RateFrom {
    std::int32_t month;
    double rate;
};

// A deal as the plan engine takes it.
struct DealPlanInputs {
    double borrowed = 0.0;            // the amount, with a fee added to the loan
    std::vector<RateFrom> rates;      // the first from month 1
    std::int32_t allowanceMonths = 0; // the months the allowance and charges hold for
    std::optional<double> allowance;
    std::vector<LumpSum> additions; // a fee added to the loan when a later deal starts
};

LoanTerms TermsOf(const DealComparisonInputs& in, const DealPlanInputs& deal) {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = deal.borrowed;
    terms.years = in.years;
    terms.periodicity = Monthly;
    terms.currency = in.currency;
    terms.annualRate = deal.rates.front().rate;
    return terms;
}

PlanExtras ExtrasOf(const DealComparisonInputs& in, const DealPlanInputs& deal) {
    PlanExtras extras = in.overpayments;
    extras.interestOnly = 0.0;
    extras.rateChanges.clear();
    extras.additions = deal.additions;
    for (std::size_t i = 1; i < deal.rates.size(); ++i) {
        extras.rateChanges.push_back({deal.rates[i].month, deal.rates[i].rate});
    }
    // The allowance is checked here, over the initial period's own months.
    extras.allowancePercent.reset();
    extras.allowanceYears.reset();
    return extras;
}

// A new deal taken now; with `next`, it moves to that rate when its initial
// period ends instead of reverting.
DealPlanInputs NewDealPlan(const DealComparisonInputs& in, const Deal& deal,
                           std::int32_t termMonths, const NextDeal* next = nullptr) {
    DealPlanInputs plan;
    plan.borrowed = in.amount + (deal.feeAdded ? deal.productFee : 0.0);
    if (deal.initialMonths > 0) {
        plan.rates.push_back({1, deal.initialRate});
        if (deal.initialMonths < termMonths) {
            plan.rates.push_back(
                {deal.initialMonths + 1, next != nullptr ? next->rate : deal.reversionRate});
        }
    } else {
        plan.rates.push_back({1, deal.reversionRate});
    }
    if (!deal.earlyRepaymentCharges.empty() || deal.overpaymentAllowance) {
        plan.allowanceMonths = deal.initialMonths;
        plan.allowance = deal.overpaymentAllowance.value_or(kDefaultOverpaymentAllowance);
    }
    return plan;
}

// Money paid or received in a month beside the payment: a deal's fees and
// cashback when it starts, the early repayment charge of a year's
// overpayments above the allowance.
struct Charge {
    std::int32_t month;
    double fees; // paid
    double cashback = 0.0;
    double added = 0.0; // a fee added to the loan
};

// What a deal costs when it starts in `month`: its fees, paid or added to
// the loan, with `paidToo` (a charge for leaving another deal), and its cashback.
Charge StartingCharge(const Deal& deal, std::int32_t month, double paidToo) {
    const double paid = (deal.feeAdded ? 0.0 : deal.productFee) + deal.otherFees + paidToo;
    return {month, paid, deal.cashback, deal.feeAdded ? deal.productFee : 0.0};
}

// What a stretch of months costs, from the months worked out and the charges.
DealCosts CostsOver(const std::vector<DealMonth>& months, const std::vector<Charge>& charges,
                    std::int32_t count, double startBalance) {
    DealCosts costs;
    costs.months = count;
    costs.endBalance = startBalance;
    for (const DealMonth& month : months) {
        if (month.month > count) {
            break;
        }
        costs.payments = costs.payments + month.payment;
        costs.interest = costs.interest + month.interest;
        costs.endBalance = month.balance;
    }
    for (const Charge& charge : charges) {
        if (charge.month <= count) {
            costs.feesPaid = costs.feesPaid + charge.fees;
            costs.feesAdded = costs.feesAdded + charge.added;
            costs.cashback = costs.cashback + charge.cashback;
        }
    }
    costs.trueCost = costs.interest + (costs.feesPaid + costs.feesAdded) - costs.cashback;
    return costs;
}

std::vector<DealMonth> MonthsOf(const LoanPlan& plan, const std::vector<Charge>& charges) {
    std::vector<DealMonth> months;
    months.reserve(plan.rows.size());
    double cumulative = 0.0;
    auto charge = charges.begin();
    for (const PlanRow& row : plan.rows) {
        DealMonth month;
        month.month = row.period;
        month.annualRate = row.annualRate;
        month.payment = row.payment + row.overpayment;
        month.interest = row.interest;
        month.principal = row.principal + row.overpayment;
        month.balance = row.balance;
        while (charge != charges.end() && charge->month <= row.period) {
            month.fees = month.fees + ((charge->fees + charge->added) - charge->cashback);
            ++charge;
        }
        cumulative = cumulative + month.interest + month.fees;
        month.cumulativeTrueCost = cumulative;
        months.push_back(month);
    }
    return months;
}

// The years of the initial period whose overpayments exceed the allowance
// (none given: every overpayment is above it). A year counts only its months
// inside the initial period, so a fix of 18 months has a second year of 6.
std::vector<AllowanceExcess> ExcessesInFix(const LoanPlan& plan, const DealPlanInputs& deal) {
    if (deal.allowanceMonths <= 0) {
        return {};
    }
    LoanPlan inFix;
    inFix.terms = plan.terms;
    inFix.amountFinanced = plan.amountFinanced;
    const std::size_t months = std::min(plan.rows.size(), std::size_t(deal.allowanceMonths));
    inFix.rows.assign(plan.rows.begin(), plan.rows.begin() + std::ptrdiff_t(months));
    return FindAllowanceExcesses(inFix, deal.allowance.value_or(0.0),
                                 (deal.allowanceMonths + 11) / 12);
}

// The early repayment charges of the overpayments above the allowance, each
// in the last month of its year inside the initial period.
std::vector<Charge> EarlyRepaymentCharges(const std::vector<AllowanceExcess>& excesses,
                                          const Deal& deal, std::int32_t periodsPaid) {
    std::vector<Charge> charges;
    for (const AllowanceExcess& excess : excesses) {
        const std::size_t year = std::size_t(excess.year) - 1;
        if (year >= deal.earlyRepaymentCharges.size()) {
            continue;
        }
        const double above = excess.overpaid - excess.allowance;
        const double charge =
            Money::PercentOf(above, deal.earlyRepaymentCharges[year], Rounding::Nearest).Pounds();
        const std::int32_t lastMonth =
            std::min({excess.year * 12, deal.initialMonths, periodsPaid});
        if (charge > 0.0) {
            charges.push_back({lastMonth, charge});
        }
    }
    return charges;
}

struct Worked {
    RepaymentPlan plan;
    std::vector<Charge> charges; // by month
    std::vector<DealMonth> months;
    std::vector<AllowanceExcess> excesses; // of the initial period
};

std::optional<Worked> Work(const DealComparisonInputs& in, const DealPlanInputs& deal,
                           std::vector<Charge> charges, const Deal* chargingDeal,
                           DealInputError& error) {
    auto outcome =
        ComputeRepaymentPlan(TermsOf(in, deal), ExtrasOf(in, deal), ComparisonRows::Keep);
    if (const auto* refused = std::get_if<PlanInputError>(&outcome)) {
        error = {DealInput::Overpayments, 0, PlanInputErrorMessage(*refused, LoanKind::Loan),
                 refused->problem};
        return std::nullopt;
    }
    Worked worked;
    worked.plan = std::move(std::get<RepaymentPlan>(outcome));
    if (chargingDeal != nullptr) {
        worked.excesses = ExcessesInFix(worked.plan.plan, deal);
        for (const Charge& charge :
             EarlyRepaymentCharges(worked.excesses, *chargingDeal, worked.plan.PeriodsPaid())) {
            charges.push_back(charge);
        }
    }
    std::stable_sort(charges.begin(), charges.end(),
                     [](const Charge& a, const Charge& b) { return a.month < b.month; });
    worked.charges = std::move(charges);
    worked.months = MonthsOf(worked.plan.plan, worked.charges);
    return worked;
}

// The payments of the loan without overpayments to the end of the term.
std::vector<double> ContractPayments(const Worked& worked) {
    std::vector<double> payments;
    payments.reserve(worked.plan.comparison.rows.size());
    for (const PlanRow& row : worked.plan.comparison.rows) {
        payments.push_back(row.payment);
    }
    return payments;
}

double PaymentInMonth(const LoanPlan& plan, std::int32_t month) {
    if (month < 1 || std::size_t(month) > plan.rows.size()) {
        return 0.0;
    }
    return plan.rows[std::size_t(month) - 1].payment;
}

void FillCosts(DealOutcome& outcome, const Worked& worked, std::int32_t initialMonths,
               std::int32_t horizon, std::int32_t term, double borrowed) {
    const LoanPlan& plan = worked.plan.plan;
    outcome.initialPayment = plan.payment;
    outcome.laterPayment = initialMonths > 0 && initialMonths < term
                               ? PaymentInMonth(plan, initialMonths + 1)
                               : outcome.initialPayment;
    if (initialMonths > 0) {
        outcome.initialPeriod = CostsOver(worked.months, worked.charges, initialMonths, borrowed);
    }
    outcome.horizon = CostsOver(worked.months, worked.charges, horizon, borrowed);
    outcome.term = CostsOver(worked.months, worked.charges, term, borrowed);
    outcome.months = worked.months;
    outcome.allowanceExcesses = worked.excesses;
}

// Whether a deal's initial period ends before the horizon, so that a
// borrower would remortgage within it.
bool EndsBeforeHorizon(const Deal& deal, std::int32_t horizon) {
    return deal.initialMonths > 0 && deal.initialMonths < horizon;
}

// A new deal taken now, paying exitCharge to leave the current one; with
// `next`, moving to it the month after its initial period and paying its fee
// then.
std::optional<Worked> WorkNewDeal(const DealComparisonInputs& in, const Deal& deal,
                                  std::int32_t term, double exitCharge, const NextDeal* next,
                                  DealInputError& error) {
    const DealPlanInputs plan = NewDealPlan(in, deal, term, next);
    std::vector<Charge> charges = {StartingCharge(deal, 1, exitCharge)};
    if (next != nullptr && next->fee > 0.0 && deal.initialMonths < term) {
        charges.push_back({deal.initialMonths + 1, next->fee});
    }
    return Work(in, plan, std::move(charges), &deal, error);
}

// A true cost as it is shown and compared: in whole pennies.
Money Pennies(double amount) {
    return Money::FromPounds(amount, Rounding::Nearest);
}

// The break-even next deal of each deal whose initial period ends before the
// horizon, against the cheapest of those whose initial period lasts it. The
// true cost over the horizon only grows with the next deal's rate, so the
// highest rate that meets the target is found by halving the hundredths
// between one that meets it and one that does not.
std::vector<NextDealBreakEven> NextDealBreakEvens(const DealComparisonInputs& in,
                                                  const std::vector<DealOutcome>& newDeals,
                                                  std::int32_t term, std::int32_t horizon,
                                                  double exitCharge) {
    std::optional<Money> target;
    for (std::size_t i = 0; i < in.deals.size(); ++i) {
        if (in.deals[i].initialMonths >= horizon) {
            const Money cost = Pennies(newDeals[i].horizon.trueCost);
            target = target ? std::min(*target, cost) : cost;
        }
    }
    std::vector<NextDealBreakEven> found;
    if (!target) {
        return found;
    }
    const double fee = in.next ? in.next->fee : 0.0;
    for (std::size_t i = 0; i < in.deals.size(); ++i) {
        const Deal& deal = in.deals[i];
        // A loan repaid within the initial period needs no next deal.
        if (!EndsBeforeHorizon(deal, horizon) || newDeals[i].initialPeriod.endBalance <= 0.0) {
            continue;
        }
        const auto meets = [&](std::int64_t hundredths) {
            const NextDeal next{double(hundredths) / 100.0, fee};
            DealInputError refused;
            const std::optional<Worked> worked =
                WorkNewDeal(in, deal, term, exitCharge, &next, refused);
            // A rate the plan engine cannot work out does not break even.
            return worked &&
                   Pennies(CostsOver(worked->months, worked->charges, horizon, 0.0).trueCost) <=
                       *target;
        };
        NextDealBreakEven breakEven{i, deal.initialMonths + 1, std::nullopt};
        if (meets(0)) {
            std::int64_t low = 0;     // meets the target
            std::int64_t high = 1000; // until shown otherwise, misses it
            while (high < kMaxNextDealHundredths && meets(high)) {
                low = high;
                high = std::min(high * 2, kMaxNextDealHundredths);
            }
            if (high == kMaxNextDealHundredths && meets(high)) {
                low = high;
            }
            while (high - low > 1) {
                const std::int64_t middle = low + (high - low) / 2;
                (meets(middle) ? low : high) = middle;
            }
            breakEven.rateHundredths = low;
        }
        found.push_back(breakEven);
    }
    return found;
}

// Break-evens over the whole term: where one deal's cumulative true cost
// falls below another's that was lower until then.
std::vector<BreakEven> BreakEvens(const std::vector<DealOutcome>& outcomes, std::int32_t term) {
    std::vector<BreakEven> found;
    const auto costAt = [](const DealOutcome& outcome, std::int32_t month) {
        if (outcome.months.empty()) {
            return 0.0;
        }
        const std::size_t index =
            std::min<std::size_t>(std::size_t(month), outcome.months.size()) - 1;
        return outcome.months[index].cumulativeTrueCost;
    };
    for (std::size_t a = 0; a < outcomes.size(); ++a) {
        for (std::size_t b = a + 1; b < outcomes.size(); ++b) {
            // Which one is cheaper, month by month; a change of sign is a break-even.
            int cheaper = 0; // -1: a, 1: b
            for (std::int32_t month = 1; month <= term; ++month) {
                const double ca = costAt(outcomes[a], month);
                const double cb = costAt(outcomes[b], month);
                const int now = ca < cb ? -1 : (cb < ca ? 1 : cheaper);
                if (cheaper != 0 && now != cheaper) {
                    found.push_back(now == 1 ? BreakEven{a, b, month} : BreakEven{b, a, month});
                }
                cheaper = now;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const BreakEven& x, const BreakEven& y) { return x.month < y.month; });
    return found;
}

} // namespace

double Aprc(double lent, double charges, const std::vector<double>& payments) {
    return AnnualPercentageRate(lent, charges, payments, 1.0 / 12.0, 1.0 / 12.0);
}

std::string AprcText(double percent) {
    if (!std::isfinite(percent)) {
        return "-";
    }
    // Hundredths, cut off, then the second decimal decides; a hair below a
    // hundredth (the solution's own last bits) counts as that hundredth.
    const double magnitude = std::fabs(percent);
    const long long hundredths = static_cast<long long>(std::floor(magnitude * 100.0 + 1e-7));
    long long tenths = hundredths / 10 + (hundredths % 10 >= 5 ? 1 : 0);
    const bool negative = percent < 0.0 && tenths != 0;
    return std::string(negative ? "-" : "") + WholeNumberText(tenths / 10) + "." +
           WholeNumberText(tenths % 10) + "%";
}

std::optional<DealInputError> FindRepeatedDealName(const std::vector<Deal>& deals) {
    std::unordered_map<std::string_view, std::size_t> firstOfName;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (deals[i].name.empty()) {
            continue;
        }
        const auto [first, isNew] = firstOfName.emplace(deals[i].name, i);
        if (!isNew) {
            return Refuse(
                DealInput::Name,
                "Deal " + WholeNumberText(std::int64_t(i) + 1) + " (" + deals[i].name + "), name",
                "is already the name of deal " + WholeNumberText(std::int64_t(first->second) + 1),
                i);
        }
    }
    return std::nullopt;
}

std::variant<DealComparison, DealInputError> CompareDeals(const DealComparisonInputs& in) {
    if (std::optional<DealInputError> error = CheckInputs(in)) {
        return *error;
    }
    DealComparison result;
    result.inputs = in;
    const std::int32_t term = in.years * 12;
    result.termMonths = term;
    std::int32_t longest = 0;
    for (const Deal& deal : in.deals) {
        longest = std::max(longest, deal.initialMonths);
    }
    result.horizonMonths = in.horizonMonths.value_or(longest > 0 ? longest : term);
    const std::int32_t horizon = result.horizonMonths;
    DealInputError error;

    // Each new deal, taken now; leaving the current deal costs its charge.
    const double exitCharge =
        in.current ? Money::PercentOf(in.amount, in.current->exitCharge, Rounding::Nearest).Pounds()
                   : 0.0;
    std::vector<DealOutcome> newDeals;
    for (std::size_t i = 0; i < in.deals.size(); ++i) {
        const Deal& deal = in.deals[i];
        const bool moves = in.next && EndsBeforeHorizon(deal, horizon);
        std::optional<Worked> worked =
            WorkNewDeal(in, deal, term, exitCharge, moves ? &*in.next : nullptr, error);
        if (!worked) {
            return error;
        }
        const double borrowed = in.amount + (deal.feeAdded ? deal.productFee : 0.0);
        DealOutcome outcome;
        outcome.name = DealName(deal, i);
        outcome.movedToNextDeal = moves;
        FillCosts(outcome, *worked, deal.initialMonths, horizon, term, borrowed);
        if (deal.initialMonths > horizon) {
            // Leaving at the end of the horizon repays the balance then.
            const std::size_t year = std::size_t(horizon - 1) / 12;
            const double percent =
                year < deal.earlyRepaymentCharges.size() ? deal.earlyRepaymentCharges[year] : 0.0;
            outcome.chargeToLeave =
                Money::PercentOf(outcome.horizon.endBalance, percent, Rounding::Nearest).Pounds();
        }
        // The APRC: the money lent, the fees paid when it is lent (a fee added
        // to the loan is repaid through the payments), the contract's payments
        // to the end of the term at the reversion rate, whatever deal the
        // borrower moves to. Cashback and the charge for leaving the current
        // lender are not charges of this credit.
        std::optional<Worked> contract;
        if (moves) {
            contract = WorkNewDeal(in, deal, term, exitCharge, nullptr, error);
            if (!contract) {
                return error;
            }
        }
        const double upFront = deal.otherFees + (deal.feeAdded ? 0.0 : deal.productFee);
        // Early repayment charges come of overpayments, which the APRC leaves out.
        outcome.aprc = Aprc(in.amount, upFront, ContractPayments(moves ? *contract : *worked));
        newDeals.push_back(std::move(outcome));
    }
    result.nextDealBreakEvens = NextDealBreakEvens(in, newDeals, term, horizon, exitCharge);

    if (in.current) {
        const CurrentDeal& current = *in.current;
        DealPlanInputs stay;
        stay.borrowed = in.amount;
        stay.rates.push_back({1, current.monthsLeft > 0 ? current.rate : current.reversionRate});
        if (current.monthsLeft > 0 && current.monthsLeft < term) {
            stay.rates.push_back({current.monthsLeft + 1, current.reversionRate});
        }
        DealOutcome outcome;
        outcome.stay = true;
        outcome.name = "Stay on current deal";
        std::optional<Worked> worked;
        if (in.afterFix == AfterCurrentFix::BestNewDeal && current.monthsLeft < term) {
            // Stay to the end of the fix, then take the new deal that costs
            // least over what is left of the horizon (of the term, when the
            // horizon ends first). Its fees are paid when it starts.
            const std::int32_t from = current.monthsLeft + 1;
            const std::int32_t judged = horizon > current.monthsLeft ? horizon : term;
            double best = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < in.deals.size(); ++i) {
                const Deal& deal = in.deals[i];
                DealPlanInputs plan = stay;
                plan.rates.resize(1);
                if (deal.initialMonths > 0) {
                    plan.rates.push_back({from, deal.initialRate});
                    if (from + deal.initialMonths <= term) {
                        plan.rates.push_back({from + deal.initialMonths, deal.reversionRate});
                    }
                } else {
                    plan.rates.push_back({from, deal.reversionRate});
                }
                if (plan.rates.size() > 1 && plan.rates[1].month == 1) {
                    plan.rates.erase(plan.rates.begin());
                }
                if (deal.feeAdded && deal.productFee > 0.0) {
                    plan.additions.push_back({from, deal.productFee});
                }
                std::optional<Worked> candidate =
                    Work(in, plan, {StartingCharge(deal, from, 0.0)}, nullptr, error);
                if (!candidate) {
                    return error;
                }
                const DealCosts costs =
                    CostsOver(candidate->months, candidate->charges, judged, in.amount);
                if (costs.trueCost < best) {
                    best = costs.trueCost;
                    worked = std::move(candidate);
                    outcome.name = "Stay, then " + DealName(deal, i);
                }
            }
        } else {
            worked = Work(in, stay, {}, nullptr, error);
            if (!worked) {
                return error;
            }
        }
        FillCosts(outcome, *worked, current.monthsLeft, horizon, term, in.amount);
        result.outcomes.push_back(std::move(outcome));
    }
    for (DealOutcome& outcome : newDeals) {
        result.outcomes.push_back(std::move(outcome));
    }
    for (NextDealBreakEven& breakEven : result.nextDealBreakEvens) {
        breakEven.outcome += in.current ? 1 : 0; // "Stay" comes first
    }

    for (std::size_t i = 1; i < result.outcomes.size(); ++i) {
        if (result.outcomes[i].horizon.trueCost <
            result.outcomes[result.cheapest].horizon.trueCost) {
            result.cheapest = i;
        }
    }
    result.breakEvens = BreakEvens(result.outcomes, term);
    return result;
}
