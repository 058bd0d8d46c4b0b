#include "plan/plan_solve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/financing.h"
#include "calc/money.h"
#include "calc/pay_periodicity.h"
#include "plan/input_checks.h"

namespace {

// Steps of the search: pennies for money, 0.0001 % for a rate.
using Steps = std::int64_t;

constexpr double kRateStepsPerPercent = 10'000.0;
constexpr Steps kLowestRateSteps = -999'999;        // -99.9999 %: rates must stay above -100 %
constexpr Steps kFirstRateCeilingSteps = 1'000'000; // 100 %
// Money is searched up to 2^53 pennies, where every penny is still a double.
constexpr Steps kMostPennies = Steps{1} << 53;
constexpr Steps kMostRateSteps = Steps{1} << 53;

double Pounds(Steps pennies) {
    return Money::FromPennies(pennies).Pounds();
}
double Rate(Steps steps) {
    return static_cast<double>(steps) / kRateStepsPerPercent;
}

// Whole pennies at or above amount, at most kMostPennies (the search's ceiling).
Steps PenniesAbove(double amount) {
    const double pennies = Money::FromPounds(amount, Rounding::Up).Pennies();
    if (!(pennies < static_cast<double>(kMostPennies))) { // NaN, too large
        return kMostPennies;
    }
    return pennies > 0.0 ? static_cast<Steps>(pennies) : 0;
}

// Tells the caller how far the search has narrowed its bracket.
class ProgressReport {
public:
    explicit ProgressReport(SolveProgress* progress) : m_progress(progress) {}

    // The bracket as it stands: done is the share of the halvings made, from
    // the first width to one step.
    void Bracket(Steps width) {
        if (m_progress == nullptr) {
            return;
        }
        const double bits = std::log2(static_cast<double>(std::max<Steps>(width, 1)));
        if (m_firstBits < 0.0) {
            m_firstBits = std::max(bits, 1.0);
        }
        const double done = 1.0 - bits / m_firstBits;
        m_progress->percent.store(static_cast<int>(std::clamp(done, 0.0, 1.0) * 100.0));
    }

private:
    SolveProgress* m_progress;
    double m_firstBits = -1.0;
};

// The smallest step in (missing, meeting] that meets the goal, given that
// `missing` misses it and `meeting` meets it: the bracket narrows to two
// neighbours, one each side, so the search cannot miss the boundary.
template <class Meets>
Steps Bisect(Steps missing, Steps meeting, Meets&& meets, ProgressReport progress) {
    while (meeting - missing > 1) {
        progress.Bracket(meeting - missing);
        const Steps middle = missing + (meeting - missing) / 2;
        (meets(middle) ? meeting : missing) = middle;
    }
    progress.Bracket(1);
    return meeting;
}

// A step at or above `from` that meets the goal, doubling from it; nothing
// when none does up to `most`.
template <class Meets> std::optional<Steps> MeetingAbove(Steps from, Steps most, Meets&& meets) {
    for (Steps step = std::max<Steps>(from, 1); step <= most; step *= 2) {
        if (meets(step)) {
            return step;
        }
        if (step > most / 2) {
            return meets(most) ? std::optional<Steps>(most) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<RepaymentPlan> PlanOf(const LoanTerms& terms, const PlanExtras& extras) {
    auto outcome = ComputeRepaymentPlan(terms, extras);
    if (auto* plan = std::get_if<RepaymentPlan>(&outcome)) {
        return std::move(*plan);
    }
    return std::nullopt;
}

// A plan as the search tries it: its figures without its rows, stopped where
// the limits decide it (see ComputePlanTrial).
std::optional<RepaymentPlan> TrialOf(const LoanTerms& terms, const PlanExtras& extras,
                                     const PlanTrialLimits& limits = {}) {
    auto outcome = ComputePlanTrial(terms, extras, limits);
    if (auto* plan = std::get_if<RepaymentPlan>(&outcome)) {
        return std::move(*plan);
    }
    return std::nullopt;
}

// The highest payment the plan asks in any stretch (the last period, which
// settles what is left, apart).
double HighestRegularPayment(const RepaymentPlan& plan) {
    double highest = plan.figures.payment;
    for (const PaymentStep& step : plan.figures.payments) {
        highest = std::max(highest, step.payment);
    }
    return highest;
}

// The highest payment of the plan, the last one, which settles what is left,
// included; only where an interest-only part is repaid in the last period is
// that payment left out, since it repays that part by design.
double HighestPayment(const RepaymentPlan& plan) {
    const double highest = HighestRegularPayment(plan);
    if (plan.extras.interestOnly > 0.0 || plan.figures.lastPayment.period == 0) {
        return highest;
    }
    return std::max(highest, plan.figures.lastPayment.payment);
}

std::optional<GoalInputError> PeriodProblem(GoalInput input, std::int32_t period,
                                            std::int32_t periods) {
    if (period < 1 || period > periods) {
        return GoalInputError{input, "period " + WholeNumberText(period) +
                                         " is outside the term (periods 1 to " +
                                         WholeNumberText(periods) + ")"};
    }
    return std::nullopt;
}

std::optional<GoalInputError> PositiveMoneyProblem(GoalInput input, double amount) {
    if (auto problem = MoneyProblem(amount)) {
        return GoalInputError{input, *problem};
    }
    if (!(amount > 0.0)) {
        return GoalInputError{input, "must be more than 0"};
    }
    return std::nullopt;
}

SolveAnswer AnswerOf(SolveFor unknown, double value, const LoanTerms& terms,
                     const PlanExtras& extras, RepaymentPlan plan) {
    return SolveAnswer{unknown, value, terms, extras, std::move(plan)};
}

// The regular overpayment, or the lump sum, that repays the loan by a period,
// or the regular overpayment that saves an amount of interest.
class OverpaymentSolver {
public:
    OverpaymentSolver(const LoanTerms& terms, PlanExtras extras, const SolveGoal& goal,
                      SolveProgress* progress)
        : m_terms(terms), m_extras(std::move(extras)), m_goal(goal), m_progress(progress) {}

    SolveOutcome Solve() {
        const bool lump = m_goal.unknown == SolveFor::LumpSum;
        if (lump) { // the unknown stands for every lump sum of its period
            std::erase_if(m_extras.lumpSums,
                          [this](const LumpSum& sum) { return sum.period == m_goal.lumpPeriod; });
        } else {
            m_extras.overpayment = 0.0; // the unknown
        }
        auto base = ComputeRepaymentPlan(m_terms, m_extras);
        if (auto* error = std::get_if<PlanInputError>(&base)) {
            return *error;
        }
        const RepaymentPlan& without = std::get<RepaymentPlan>(base);
        const std::int32_t periods = without.termPeriods;
        if (m_goal.unknown == SolveFor::OverpaymentToSave) {
            if (auto problem = PositiveMoneyProblem(GoalInput::Save, m_goal.interestToSave)) {
                return *problem;
            }
        } else {
            if (lump) {
                if (auto problem = PeriodProblem(GoalInput::In, m_goal.lumpPeriod, periods)) {
                    return *problem;
                }
            }
            if (auto problem = PeriodProblem(GoalInput::By, m_goal.byPeriod, periods)) {
                return *problem;
            }
        }
        if (Meets(without)) {
            const double figure = m_goal.unknown == SolveFor::OverpaymentToSave
                                      ? without.InterestSaved()
                                      : double(without.PeriodsPaid());
            return NoAnswer{NoAnswerReason::AlreadyMet, without.PeriodsPaid(), figure};
        }
        const std::int32_t start = lump ? m_goal.lumpPeriod : m_extras.overpaymentFrom;
        if (m_goal.unknown != SolveFor::OverpaymentToSave && start > m_goal.byPeriod) {
            return NoAnswer{NoAnswerReason::StartsTooLate, start, 0.0};
        }

        // Paying off the whole sum financed at the first chance meets any
        // reachable goal, unless the balance has grown beyond it by then.
        const Steps financed = PenniesAbove(without.plan.amountFinanced);
        const auto meets = [this](Steps pennies) {
            const std::optional<RepaymentPlan> plan = TrialWith(pennies);
            return plan && Meets(*plan);
        };
        const std::optional<Steps> meeting = MeetingAbove(financed, kMostPennies, meets);
        if (!meeting) {
            const std::optional<RepaymentPlan> best = TrialWith(financed, false);
            return NoAnswer{NoAnswerReason::NotReachable, start,
                            best ? best->InterestSaved() : 0.0};
        }
        const Steps answer = Bisect(0, *meeting, meets, ProgressReport(m_progress));
        PlanExtras extras = ExtrasWith(answer);
        std::optional<RepaymentPlan> plan = PlanOf(m_terms, extras);
        return AnswerOf(m_goal.unknown, Pounds(answer), m_terms, std::move(extras),
                        std::move(*plan));
    }

private:
    PlanExtras ExtrasWith(Steps pennies) const {
        PlanExtras extras = m_extras;
        if (m_goal.unknown == SolveFor::LumpSum) {
            extras.lumpSums.push_back({m_goal.lumpPeriod, Pounds(pennies)});
        } else {
            extras.overpayment = Pounds(pennies);
        }
        return extras;
    }

    // A repayment by a period is decided once that period is paid: a plan
    // that goes on past it misses. Every trial shares the loan without
    // overpaying.
    std::optional<RepaymentPlan> TrialWith(Steps pennies, bool stopWhenDecided = true) {
        PlanTrialLimits limits;
        if (stopWhenDecided && m_goal.unknown != SolveFor::OverpaymentToSave) {
            limits.lastPeriod = m_goal.byPeriod;
        }
        auto outcome = m_trials.Try(m_terms, ExtrasWith(pennies), limits);
        if (auto* plan = std::get_if<RepaymentPlan>(&outcome)) {
            return std::move(*plan);
        }
        return std::nullopt;
    }

    bool Meets(const RepaymentPlan& plan) const {
        if (m_goal.unknown == SolveFor::OverpaymentToSave) {
            return plan.InterestSaved() >= m_goal.interestToSave;
        }
        return !plan.cutShort && plan.figures.periodsPaid <= m_goal.byPeriod;
    }

    LoanTerms m_terms;
    PlanExtras m_extras;
    SolveGoal m_goal;
    SolveProgress* m_progress;
    OverpaymentTrials m_trials;
};

// The latest period any extra names: a term must reach it.
std::int32_t LatestPeriodNamed(const PlanExtras& extras) {
    std::int32_t latest = std::max(extras.overpaymentFrom, extras.overpaymentTo.value_or(1));
    for (const LumpSum& lump : extras.lumpSums) {
        latest = std::max(latest, lump.period);
    }
    for (const RateChange& change : extras.rateChanges) {
        latest = std::max(latest, change.period);
    }
    return latest;
}

SolveOutcome SolveTerm(LoanTerms terms, PlanExtras extras, const SolveGoal& goal) {
    if (auto problem = PositiveMoneyProblem(GoalInput::Payment, goal.payment)) {
        return *problem;
    }
    if (extras.interestOnly > 0.0) {
        // That part is repaid at the end of the term, which is what is asked.
        return PlanInputError{
            PlanInput::InterestOnly, 0,
            "must be 0 to solve for the term: it is repaid at the end of the term"};
    }
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    if (perYear > 0) {
        const std::int32_t most = static_cast<std::int32_t>(kMaxCalculatedPeriods / perYear);
        terms.years = std::min(std::max(terms.years, kSolveHorizonYears), most);
    }
    extras.regularPayment = goal.payment;
    auto outcome = ComputeRepaymentPlan(terms, extras);
    if (auto* error = std::get_if<PlanInputError>(&outcome)) {
        return *error;
    }
    RepaymentPlan& horizon = std::get<RepaymentPlan>(outcome);
    const std::vector<PlanRow>& rows = horizon.plan.rows;
    // A payment that covers no more than a period's interest repays nothing.
    for (const PlanRow& row : rows) {
        if (row.period == horizon.termPeriods) {
            break;
        }
        if (!(row.principal > 0.0) && row.overpayment <= 0.0) {
            return NoAnswer{NoAnswerReason::PaymentBelowInterest, row.period, row.interest};
        }
        if (row.balance <= 0.0) {
            break;
        }
    }
    const std::int32_t paid = horizon.PeriodsPaid();
    if (paid == horizon.termPeriods && rows.back().payment > horizon.figures.payment) {
        // Only the end of the horizon settled it.
        return NoAnswer{NoAnswerReason::NotRepaidInHorizon, terms.years, 0.0};
    }
    // The plan as the answer stands: the whole years that hold it.
    const std::int32_t periods = std::max(paid, LatestPeriodNamed(extras));
    terms.years = (periods + perYear - 1) / perYear;
    auto answer = ComputeRepaymentPlan(terms, extras);
    if (auto* error = std::get_if<PlanInputError>(&answer)) {
        return *error;
    }
    return AnswerOf(SolveFor::Term, double(paid), terms, std::move(extras),
                    std::move(std::get<RepaymentPlan>(answer)));
}

SolveOutcome SolveAmount(LoanTerms terms, PlanExtras extras, const SolveGoal& goal,
                         SolveProgress* progress) {
    if (auto problem = PositiveMoneyProblem(GoalInput::Payment, goal.payment)) {
        return *problem;
    }
    extras.regularPayment.reset(); // the level payment is what must fit the payment
    // The inputs other than the amount must stand: checked with any amount
    // that finances the interest-only part.
    LoanTerms check = terms;
    const double keep = terms.kind == LoanKind::Mortgage ? 1.0 - terms.percentDown / 100.0 : 1.0;
    check.amount = std::max(extras.interestOnly, 1.0) / (keep > 0.0 ? keep : 1.0) * 2.0;
    if (auto error = ValidatePlan(check, extras); error && error->input != PlanInput::Amount) {
        return *error;
    }

    // A payment above the target decides a trial: it does not fit.
    PlanTrialLimits limits;
    limits.paymentCeiling = goal.payment;
    const auto planAt = [&](Steps pennies) {
        LoanTerms at = terms;
        at.amount = Pounds(pennies);
        return TrialOf(at, extras, limits);
    };
    const auto fits = [&](Steps pennies) {
        const std::optional<RepaymentPlan> plan = planAt(pennies);
        return plan && !plan->cutShort && HighestPayment(*plan) <= goal.payment;
    };
    // The least amount that finances the interest-only part.
    Steps least = std::max<Steps>(1, PenniesAbove(extras.interestOnly / keep));
    for (int tries = 0; tries < 3 && !planAt(least); ++tries) {
        ++least;
    }
    if (!fits(least)) {
        const std::optional<RepaymentPlan> plan = planAt(least);
        return NoAnswer{NoAnswerReason::TooLittleToBorrow, 1, plan ? HighestPayment(*plan) : 0.0};
    }
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    const Steps guess = PenniesAbove(goal.payment * double(terms.years) * perYear / keep);
    const std::optional<Steps> missing = MeetingAbove(
        std::max(guess, least + 1), kMostPennies, [&](Steps pennies) { return !fits(pennies); });
    if (!missing) {
        return NoAnswer{NoAnswerReason::NotReachable, 0, 0.0};
    }
    const Steps answer = Bisect(
                             least, *missing, [&](Steps pennies) { return !fits(pennies); },
                             ProgressReport(progress)) -
                         1;
    terms.amount = Pounds(answer);
    std::optional<RepaymentPlan> plan = PlanOf(terms, extras);
    return AnswerOf(SolveFor::Amount, Pounds(answer), terms, std::move(extras), std::move(*plan));
}

SolveOutcome SolveRate(LoanTerms terms, PlanExtras extras, const SolveGoal& goal,
                       SolveProgress* progress) {
    if (auto problem = PositiveMoneyProblem(GoalInput::Payment, goal.payment)) {
        return *problem;
    }
    extras.regularPayment.reset(); // the level payment is what the rate must ask
    const auto planAt = [&](Steps steps) {
        LoanTerms at = terms;
        at.annualRate = Rate(steps);
        return TrialOf(at, extras);
    };
    const auto asksEnough = [&](Steps steps) {
        const std::optional<RepaymentPlan> plan = planAt(steps);
        return plan && plan->figures.payment >= goal.payment;
    };
    // The other inputs must stand: checked at the lowest rate.
    {
        LoanTerms at = terms;
        at.annualRate = Rate(kLowestRateSteps);
        if (auto error = ValidatePlan(at, extras)) {
            return *error;
        }
    }
    if (asksEnough(kLowestRateSteps)) {
        const std::optional<RepaymentPlan> plan = planAt(kLowestRateSteps);
        return NoAnswer{NoAnswerReason::NoRateLowEnough, 1, plan ? plan->figures.payment : 0.0};
    }
    const std::optional<Steps> enough =
        MeetingAbove(kFirstRateCeilingSteps, kMostRateSteps, asksEnough);
    if (!enough) {
        return NoAnswer{NoAnswerReason::NoRateHighEnough, 1, 0.0};
    }
    // Rates below 0 are searched too: start the bracket at the lowest.
    const Steps answer = Bisect(kLowestRateSteps, *enough, asksEnough, ProgressReport(progress));
    terms.annualRate = Rate(answer);
    std::optional<RepaymentPlan> plan = PlanOf(terms, extras);
    return AnswerOf(SolveFor::Rate, Rate(answer), terms, std::move(extras), std::move(*plan));
}

} // namespace

SolveOutcome SolvePlan(const LoanTerms& terms, const PlanExtras& extras, const SolveGoal& goal,
                       SolveProgress* progress) {
    switch (goal.unknown) {
    case SolveFor::Overpayment:
    case SolveFor::LumpSum:
    case SolveFor::OverpaymentToSave:
        return OverpaymentSolver(terms, extras, goal, progress).Solve();
    case SolveFor::Term:
        return SolveTerm(terms, extras, goal);
    case SolveFor::Amount:
        return SolveAmount(terms, extras, goal, progress);
    case SolveFor::Rate:
        return SolveRate(terms, extras, goal, progress);
    }
    return GoalInputError{GoalInput::Payment, "is not a goal"};
}
