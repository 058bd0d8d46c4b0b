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
    for (std::size_t i = 1; i < deal.rates.size(); ++i) {
        extras.rateChanges.push_back({deal.rates[i].month, deal.rates[i].rate});
    }
    extras.allowancePercent.reset();
    extras.allowanceYears.reset();
    if (deal.allowanceMonths > 0) {
        // The allowance is checked year by year while the initial rate lasts;
        // without one every overpayment then is above it.
        extras.allowancePercent = deal.allowance.value_or(0.0);
        extras.allowanceYears = (deal.allowanceMonths + 11) / 12;
    }
    return extras;
}

DealPlanInputs NewDealPlan(const DealComparisonInputs& in, const Deal& deal,
                           std::int32_t termMonths) {
    DealPlanInputs plan;
    plan.borrowed = in.amount + (deal.feeAdded ? deal.productFee : 0.0);
    if (deal.initialMonths > 0) {
        plan.rates.push_back({1, deal.initialRate});
        if (deal.initialMonths < termMonths) {
            plan.rates.push_back({deal.initialMonths + 1, deal.reversionRate});
        }
    } else {
        plan.rates.push_back({1, deal.reversionRate});
    }
    if (!deal.earlyRepaymentCharges.empty() || deal.overpaymentAllowance) {
        plan.allowanceMonths = deal.initialMonths;
        plan.allowance = deal.overpaymentAllowance;
    }
    return plan;
}

// Money paid or received in a month beside the payment: a deal's fees and
// cashback when it starts, the early repayment charge of a year's
// overpayments above the allowance.
struct Charge {
    std::int32_t month;
    double fees;
    double cashback = 0.0;
};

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
            costs.cashback = costs.cashback + charge.cashback;
        }
    }
    costs.trueCost = costs.interest + costs.feesPaid - costs.cashback;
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
            month.fees = month.fees + (charge->fees - charge->cashback);
            ++charge;
        }
        cumulative = cumulative + month.interest + month.fees;
        month.cumulativeTrueCost = cumulative;
        months.push_back(month);
    }
    return months;
}

// The early repayment charges of the overpayments above the allowance, each
// in the last month of its year.
std::vector<Charge> EarlyRepaymentCharges(const RepaymentPlan& plan, const Deal& deal) {
    std::vector<Charge> charges;
    for (const AllowanceExcess& excess : plan.allowanceExcesses) {
        const std::size_t year = std::size_t(excess.year) - 1;
        if (year >= deal.earlyRepaymentCharges.size()) {
            continue;
        }
        const double above = excess.overpaid - excess.allowance;
        const double charge =
            Money::PercentOf(above, deal.earlyRepaymentCharges[year], Rounding::Nearest).Pounds();
        const std::int32_t lastMonth = std::min<std::int32_t>(excess.year * 12, plan.PeriodsPaid());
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
        for (const Charge& charge : EarlyRepaymentCharges(worked.plan, *chargingDeal)) {
            charges.push_back(charge);
        }
    }
    std::stable_sort(charges.begin(), charges.end(),
                     [](const Charge& a, const Charge& b) { return a.month < b.month; });
    worked.charges = std::move(charges);
    worked.months = MonthsOf(worked.plan.plan, worked.charges);
    return worked;
}

// The payments of the loan without overpayments to the end of the term, with
// the fees of the charges from fromMonth on; cashback is not a charge.
std::vector<double> ContractPayments(const Worked& worked, std::int32_t fromMonth) {
    std::vector<double> payments;
    payments.reserve(worked.plan.comparison.rows.size());
    for (const PlanRow& row : worked.plan.comparison.rows) {
        payments.push_back(row.payment);
    }
    for (const Charge& charge : worked.charges) {
        if (charge.month >= fromMonth && std::size_t(charge.month) <= payments.size()) {
            payments[std::size_t(charge.month) - 1] += charge.fees;
        }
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
    outcome.allowanceExcesses = worked.plan.allowanceExcesses;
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
        const DealPlanInputs plan = NewDealPlan(in, deal, term);
        const double fees = deal.productFee + deal.otherFees + exitCharge;
        std::optional<Worked> worked = Work(in, plan, {{1, fees, deal.cashback}}, &deal, error);
        if (!worked) {
            return error;
        }
        DealOutcome outcome;
        outcome.name = DealName(deal, i);
        FillCosts(outcome, *worked, deal.initialMonths, horizon, term, plan.borrowed);
        // The APRC: the money lent, the fees paid when it is lent (a fee added
        // to the loan is repaid through the payments), the contract's payments
        // to the end of the term at the reversion rate. Cashback and the
        // charge for leaving the current lender are not charges of this credit.
        const double upFront = deal.otherFees + (deal.feeAdded ? 0.0 : deal.productFee);
        // Early repayment charges come of overpayments, which the APRC leaves out.
        outcome.aprc = Aprc(in.amount, upFront, ContractPayments(*worked, term + 1));
        newDeals.push_back(std::move(outcome));
    }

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
                std::optional<Worked> candidate =
                    Work(in, plan, {{from, deal.productFee + deal.otherFees, deal.cashback}},
                         nullptr, error);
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
        outcome.aprc = Aprc(in.amount, 0.0, ContractPayments(*worked, 1));
        result.outcomes.push_back(std::move(outcome));
    }
    for (DealOutcome& outcome : newDeals) {
        result.outcomes.push_back(std::move(outcome));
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
