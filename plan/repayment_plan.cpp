#include "plan/repayment_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/annuity.h"
#include "calc/financing.h"
#include "calc/finite_figures.h"
#include "calc/money.h"
#include "calc/pay_periodicity.h"
#include "calc/whole_pennies.h"
#include "plan/payment_dates.h"

namespace {

// The inputs in the unit the arithmetic runs in: the loan's currency, or
// whole pennies, where every amount is an integer held exactly in a double.
// An annual rate in percent, as a double and as the decimal it was typed as.
struct WorkingRate {
    double annual = 0.0;
    DecimalRate decimal;
};

struct WorkingRateChange {
    std::int32_t period = 0;
    WorkingRate rate;
};

struct WorkingInputs {
    std::int32_t periods = 0;
    std::int32_t perYear = 0;
    bool pennies = false;
    OverpaymentMode mode = OverpaymentMode::ShortenTerm;
    double repayment = 0.0; // the sum financed less the interest-only part
    double interestOnly = 0.0;
    WorkingRate startRate;
    std::vector<WorkingRateChange> rateChanges; // by period
    double overpayment = 0.0;
    std::int32_t overpayFrom = 1;
    std::int32_t overpayTo = 0;
    std::vector<LumpSum> lumpSums;  // by period, one per period
    std::vector<LumpSum> additions; // by period, one per period
    bool fixedPayment = false;      // the borrower's regular payment replaces the level payment
    double regularPayment = 0.0;    // of the repayment part, in the working unit
    std::optional<PaymentCalendar> dailyFrom; // interest by the day, on these payment dates
    InterestBasis basis = InterestBasis::PerPeriod;
    Rounding rounding = Rounding::Nearest; // of each interest charge, with whole pennies
};

// The level payment a rate change set, in the run without overpayments.
struct ContractPayment {
    std::int32_t period = 0;
    double payment = 0.0; // of the repayment part, in the working unit
};

struct RunTotals {
    double firstPayment = 0.0;
    std::int32_t periodsPaid = 0;
    double interest = 0.0;
    double principal = 0.0;
    double overpayment = 0.0;
    std::int32_t firstGrowingPeriod = 0; // 0: the balance never grows
    std::vector<PaymentStep> steps;      // see PlanFigures::payments
    PaymentStep last;
    std::vector<ContractPayment> contractPayments; // by period
    bool cutShort = false;                         // stopped by a trial's limits
    bool overflowed = false;                       // a trial stopped once a figure overflowed
};

// Works out the schedule period by period; rows receives them when given.
// Without overpayments, regular overpayments and lump sums are left out.
class PlanRun {
public:
    // contract: the run without overpayments, whose payments a rate change
    // takes over when overpayments shorten the term.
    PlanRun(const WorkingInputs& in, bool withOverpayments, const RunTotals* contract = nullptr,
            const PlanTrialLimits* trial = nullptr)
        : m_in(in), m_withOverpayments(withOverpayments), m_trial(trial != nullptr),
          m_limits(trial != nullptr ? *trial : PlanTrialLimits{}),
          m_keepFactors(withOverpayments && in.mode == OverpaymentMode::LowerPayment &&
                        !in.pennies && !in.fixedPayment),
          m_contract(withOverpayments && in.mode == OverpaymentMode::ShortenTerm ? contract
                                                                                 : nullptr) {}

    // Hands rows every period, or only every `every`-th period and the last
    // (a thinned schedule, for a chart).
    RunTotals Run(std::vector<PlanRow>* rows, std::int32_t every = 1);

private:
    // The interest of the period worked on, on a balance that stood at
    // yearStart at the start of the loan year.
    double Interest(double balance, double yearStart) const;
    // The level payment of amount over the periods left at the current rate.
    double LevelPayment(double amount, std::int32_t periodsLeft) const;
    double Out(double amount) const {
        return m_in.pennies ? Money::FromWholePennies(amount).Pounds() : amount;
    }

    // A new rate from period `period` on, with periodsLeft periods to go.
    void StartRate(const WorkingRate& rate, std::int32_t period, std::int32_t periodsLeft,
                   RunTotals& totals);
    double OverpaymentDue(std::int32_t period);
    void RecordPayment(RunTotals& totals, const PaymentStep& row);

    const WorkingInputs& m_in;
    bool m_withOverpayments;
    bool m_trial; // figures only: stop as soon as the outcome is decided
    PlanTrialLimits m_limits;
    bool m_keepFactors; // lowering the payment needs the factor for every length
    const RunTotals* m_contract;
    std::vector<ContractPayment>::const_iterator m_nextContract;
    std::vector<double> m_factors; // annuity factors at the current rate for 1, 2, ... periods
    std::vector<LumpSum>::const_iterator m_nextLump;
    std::vector<LumpSum>::const_iterator m_nextAddition;
    WorkingRate m_workingRate; // in force
    bool m_hasRow = false;     // m_row holds a row not yet recorded as a step
    PaymentStep m_row;

    double m_annualRate = 0.0;
    WholePennyRate m_pennyRate; // with whole pennies
    double m_rate = 0.0;        // per period
    double m_payment = 0.0;     // the level payment of the repayment part
    double m_repayment = 0.0;   // outstanding parts
    double m_interestOnly = 0.0;
    std::int32_t m_days = 0;     // of the period worked on, with interest by the day
    DaysByYearLength m_yearDays; // those days by the length of their year, with DailyActual
    // With an annual rest: the outstanding parts at the start of the loan
    // year, and the place of the period worked on in that year (from 1).
    double m_yearRepayment = 0.0;
    double m_yearInterestOnly = 0.0;
    std::int32_t m_partOfYear = 0;
};

double PlanRun::Interest(double balance, double yearStart) const {
    switch (m_in.basis) {
    case InterestBasis::Daily:
        if (!m_in.dailyFrom) {
            break;
        }
        return m_in.pennies ? m_pennyRate.InterestForDays(balance, m_days)
                            : balance * (m_annualRate / 100.0) * m_days / 365.0;
    case InterestBasis::DailyActual: {
        if (!m_in.dailyFrom) {
            break;
        }
        if (m_in.pennies) {
            return m_pennyRate.InterestForYearDays(balance, m_yearDays.common, m_yearDays.leap);
        }
        const double yearly = balance * (m_annualRate / 100.0);
        if (m_yearDays.leap == 0) { // as Daily gives it, to the bit
            return yearly * m_days / 365.0;
        }
        return yearly * m_yearDays.common / 365.0 + yearly * m_yearDays.leap / 366.0;
    }
    case InterestBasis::AnnualRest:
        // The year's interest in equal parts; with whole pennies the year's
        // interest is rounded once and its parts add up to it exactly.
        return m_in.pennies
                   ? EqualPart(m_pennyRate.InterestForYear(yearStart), m_partOfYear, m_in.perYear)
                   : yearStart * m_rate;
    case InterestBasis::PerPeriod:
        break;
    }
    return m_in.pennies ? m_pennyRate.Interest(balance) : balance * m_rate;
}

double PlanRun::LevelPayment(double amount, std::int32_t periodsLeft) const {
    if (m_in.pennies) {
        return m_pennyRate.LevelPayment(amount, periodsLeft);
    }
    const double factor = m_keepFactors ? m_factors[std::size_t(periodsLeft - 1)]
                                        : AnnuityFactorOfPeriods(periodsLeft, m_rate);
    return amount / factor;
}

void PlanRun::StartRate(const WorkingRate& rate, std::int32_t period, std::int32_t periodsLeft,
                        RunTotals& totals) {
    m_workingRate = rate;
    m_annualRate = rate.annual;
    if (m_in.pennies) {
        m_pennyRate = WholePennyRate(rate.decimal, m_in.perYear, m_in.rounding);
    }
    m_rate = PeriodicRate(rate.annual, m_in.perYear);
    if (m_in.fixedPayment) { // the borrower's payment holds at every rate
        m_payment = m_in.regularPayment;
        return;
    }
    if (m_keepFactors) {
        m_factors.clear();
        m_factors.reserve(static_cast<std::size_t>(periodsLeft));
        AnnuitySum sum(m_rate);
        for (std::int32_t n = 0; n < periodsLeft; ++n) {
            m_factors.push_back(sum.Next());
        }
    }
    if (m_contract != nullptr) {
        while (m_nextContract != m_contract->contractPayments.end() &&
               m_nextContract->period < period) {
            ++m_nextContract;
        }
        if (m_nextContract != m_contract->contractPayments.end() &&
            m_nextContract->period == period) {
            // Taken once: money added in the period of a rate change sets a second.
            m_payment = m_nextContract->payment;
            ++m_nextContract;
            return;
        }
        // The loan without overpayments was repaid before this period, and
        // so was this plan's repayment part: nothing is left to set.
    }
    m_payment = LevelPayment(m_repayment, periodsLeft);
    totals.contractPayments.push_back({period, m_payment});
}

void PlanRun::RecordPayment(RunTotals& totals, const PaymentStep& row) {
    // A row becomes a stretch only once a later row shows it was not the last.
    if (m_hasRow && (totals.steps.empty() || m_row.payment != totals.steps.back().payment)) {
        totals.steps.push_back(m_row);
    }
    m_row = row;
    m_hasRow = true;
}

double PlanRun::OverpaymentDue(std::int32_t period) {
    double due = 0.0;
    if (period >= m_in.overpayFrom && period <= m_in.overpayTo) {
        due = m_in.overpayment;
    }
    if (m_nextLump != m_in.lumpSums.end() && m_nextLump->period == period) {
        due = due + m_nextLump->amount;
        ++m_nextLump;
    }
    return due;
}

RunTotals PlanRun::Run(std::vector<PlanRow>* rows, std::int32_t every) {
    const std::int32_t n = m_in.periods;
    m_repayment = m_in.repayment;
    m_interestOnly = m_in.interestOnly;
    m_nextLump = m_in.lumpSums.begin();
    m_nextAddition = m_in.additions.begin();
    if (m_contract != nullptr) {
        m_nextContract = m_contract->contractPayments.begin();
    }
    auto nextChange = m_in.rateChanges.begin();
    RunTotals totals;
    StartRate(m_in.startRate, 1, n, totals);

    std::int64_t paymentDay = m_in.dailyFrom ? m_in.dailyFrom->DayOf(0) : 0;
    std::optional<PlanRow> skipped; // the last row left out of a thinned schedule
    for (std::int32_t i = 1; i <= n && (m_repayment > 0.0 || m_interestOnly > 0.0); ++i) {
        // A trial stops once it is decided: a period past its last, or a
        // payment above its ceiling that a later one shows was not the last.
        if (i > m_limits.lastPeriod || (m_hasRow && m_row.payment > m_limits.paymentCeiling)) {
            totals.cutShort = true;
            break;
        }
        if (m_in.dailyFrom) {
            const std::int64_t previous = paymentDay;
            paymentDay = m_in.dailyFrom->DayOf(i);
            m_days = static_cast<std::int32_t>(paymentDay - previous);
            if (m_in.basis == InterestBasis::DailyActual) {
                m_yearDays = SplitDaysByYearLength(previous, paymentDay);
            }
        }
        // Money added to the loan sets the payment afresh, as a new rate does.
        bool added = false;
        if (m_nextAddition != m_in.additions.end() && m_nextAddition->period == i) {
            m_repayment = m_repayment + m_nextAddition->amount;
            added = m_nextAddition->amount > 0.0;
            ++m_nextAddition;
        }
        if (nextChange != m_in.rateChanges.end() && nextChange->period == i) {
            if (nextChange->rate.annual != m_annualRate) { // the same rate changes nothing
                StartRate(nextChange->rate, i, n - i + 1, totals);
                added = false;
            }
            ++nextChange;
        }
        if (added) {
            StartRate(m_workingRate, i, n - i + 1, totals);
        }
        // A loan year starts: its interest is on this balance, money added
        // with its first payment included; money added later in the year
        // bears interest, on an annual rest, from the next year.
        m_partOfYear = (i - 1) % m_in.perYear + 1;
        if (m_partOfYear == 1) {
            m_yearRepayment = m_repayment;
            m_yearInterestOnly = m_interestOnly;
        }

        // Interest on the whole balance; the interest-only part pays its own
        // share of it on top of the repayment part's level payment.
        const double ioInterest = Interest(m_interestOnly, m_yearInterestOnly);
        const double interest =
            Interest(m_repayment + m_interestOnly, m_yearRepayment + m_yearInterestOnly);
        const double repaymentInterest = interest - ioInterest;
        if (i == 1) {
            totals.firstPayment = m_payment + ioInterest;
        }

        double scheduled;
        double principal;
        if (i == n) { // the term ends with nothing outstanding
            principal = m_repayment + m_interestOnly;
            scheduled = principal + interest;
            m_repayment = 0.0;
            m_interestOnly = 0.0;
        } else {
            principal = m_payment - repaymentInterest;
            if (principal >= m_repayment) { // the payment would clear the repayment part
                principal = m_repayment;
                scheduled = (m_repayment + repaymentInterest) + ioInterest;
                m_repayment = 0.0;
            } else {
                scheduled = m_payment + ioInterest;
                m_repayment = m_repayment - principal;
            }
        }
        if (principal < 0.0 && totals.firstGrowingPeriod == 0) {
            totals.firstGrowingPeriod = i;
        }

        // Overpayments go to the repayment part first, then to the
        // interest-only part, and never beyond what is outstanding.
        double overpaid = 0.0;
        const double due = m_withOverpayments ? OverpaymentDue(i) : 0.0;
        if (due > 0.0) {
            const double outstanding = m_repayment + m_interestOnly;
            if (due >= outstanding) {
                overpaid = outstanding;
                m_repayment = 0.0;
                m_interestOnly = 0.0;
            } else if (due >= m_repayment) {
                const double rest = m_interestOnly - (due - m_repayment);
                overpaid = rest > 0.0 ? due : outstanding;
                m_interestOnly = rest > 0.0 ? rest : 0.0;
                m_repayment = 0.0;
            } else {
                overpaid = due;
                m_repayment = m_repayment - due;
            }
            const bool lowers = m_withOverpayments && m_in.mode == OverpaymentMode::LowerPayment &&
                                !m_in.fixedPayment;
            if (lowers && i < n) { // the same end date: the payment falls
                m_payment = LevelPayment(m_repayment, n - i);
            }
        }

        totals.interest = totals.interest + interest;
        totals.principal = totals.principal + principal;
        totals.overpayment = totals.overpayment + overpaid;
        totals.periodsPaid = i;
        // An outstanding balance or a total beyond a double stays so (its
        // interest and every sum after it are not finite either): the plan
        // is refused whatever follows, so a trial need not go on.
        if (m_trial && !std::isfinite(m_repayment + m_interestOnly + totals.interest +
                                      totals.principal + totals.overpayment)) {
            totals.overflowed = true;
            break;
        }
        RecordPayment(totals, {i, Out(scheduled), m_annualRate});
        if (rows != nullptr) {
            const PlanRow row{i,
                              m_annualRate,
                              Out(scheduled),
                              Out(interest),
                              Out(principal),
                              Out(overpaid),
                              Out(m_repayment + m_interestOnly)};
            if (i % every == 0) {
                rows->push_back(row);
            } else {
                skipped = row;
            }
        }
    }
    if (skipped && totals.periodsPaid == skipped->period) {
        rows->push_back(*skipped);
    }
    if (m_hasRow) {
        if (totals.steps.empty()) { // a single period is its own first payment
            totals.steps.push_back(m_row);
        }
        totals.last = m_row;
    }
    totals.firstPayment = Out(totals.firstPayment);
    totals.interest = Out(totals.interest);
    totals.principal = Out(totals.principal);
    totals.overpayment = Out(totals.overpayment);
    return totals;
}

double ToPennies(double amount) {
    return Money::FromPounds(amount, Rounding::Nearest).Pennies();
}

// Sums of money by period, one per period, in the working unit.
std::vector<LumpSum> SumsByPeriod(std::vector<LumpSum> sums, bool pennies) {
    std::stable_sort(sums.begin(), sums.end(),
                     [](const LumpSum& a, const LumpSum& b) { return a.period < b.period; });
    std::vector<LumpSum> byPeriod;
    for (const LumpSum& sum : sums) {
        const double amount = pennies ? ToPennies(sum.amount) : sum.amount;
        if (!byPeriod.empty() && byPeriod.back().period == sum.period) {
            byPeriod.back().amount = byPeriod.back().amount + amount;
        } else {
            byPeriod.push_back({sum.period, amount});
        }
    }
    return byPeriod;
}

WorkingInputs PrepareInputs(const LoanTerms& terms, const PlanExtras& extras, double financed) {
    WorkingInputs in;
    in.perYear = PeriodsPerYear(terms.periodicity);
    in.periods = terms.years * in.perYear; // validated to fit
    in.pennies = extras.wholePennies;
    in.mode = extras.mode;
    if (in.pennies) {
        in.interestOnly = ToPennies(extras.interestOnly);
        in.repayment = ToPennies(financed) - in.interestOnly;
        in.overpayment = ToPennies(extras.overpayment);
    } else {
        in.interestOnly = extras.interestOnly;
        in.repayment = financed - extras.interestOnly;
        in.overpayment = extras.overpayment;
    }
    if (extras.regularPayment) {
        in.fixedPayment = true;
        in.regularPayment = in.pennies ? ToPennies(*extras.regularPayment) : *extras.regularPayment;
    }
    in.basis = extras.interestBasis;
    in.rounding = extras.rounding;
    if (extras.startDate && CountsDays(extras.interestBasis)) {
        in.dailyFrom.emplace(*extras.startDate, terms.periodicity);
    }
    in.startRate = {terms.annualRate, DecimalRateOf(terms.annualRate)};
    in.overpayFrom = extras.overpaymentFrom;
    in.overpayTo = extras.overpaymentTo.value_or(in.periods);

    for (const RateChange& change : extras.rateChanges) {
        in.rateChanges.push_back(
            {change.period, {change.annualRate, DecimalRateOf(change.annualRate)}});
    }
    std::sort(
        in.rateChanges.begin(), in.rateChanges.end(),
        [](const WorkingRateChange& a, const WorkingRateChange& b) { return a.period < b.period; });

    in.lumpSums = SumsByPeriod(extras.lumpSums, in.pennies);
    in.additions = SumsByPeriod(extras.additions, in.pennies);
    return in;
}

bool Finite(const RunTotals& totals) {
    return !totals.overflowed && std::isfinite(totals.firstPayment) &&
           std::isfinite(totals.interest) && std::isfinite(totals.principal) &&
           std::isfinite(totals.overpayment) &&
           std::isfinite(totals.interest + totals.principal + totals.overpayment);
}

PlanFigures FiguresOf(RunTotals&& totals) {
    PlanFigures figures;
    figures.payment = totals.firstPayment;
    figures.payments = std::move(totals.steps);
    figures.lastPayment = totals.last;
    figures.periodsPaid = totals.periodsPaid;
    figures.totalInterest = totals.interest;
    figures.totalPaid = totals.interest + totals.principal + totals.overpayment;
    return figures;
}

void SetTotals(LoanPlan& plan, const RunTotals& totals) {
    plan.payment = totals.firstPayment;
    plan.totalInterest = totals.interest;
    plan.totalPrincipal = totals.principal;
    plan.totalOverpayment = totals.overpayment;
}

// The plan, or (with limits) a trial of it: no rows, no allowance check. A
// trial given a memo takes the loan without overpaying from it, or keeps it
// there once worked out.
std::variant<RepaymentPlan, PlanInputError>
ComputePlan(const LoanTerms& terms, const PlanExtras& extras, ComparisonRows comparisonRows,
            const PlanTrialLimits* trial, std::optional<RunTotals>* plainMemo = nullptr) {
    if (std::optional<PlanInputError> error = ValidatePlan(terms, extras)) {
        return *error;
    }

    // The sum financed and the down payment exactly as the calculators work them out.
    const Financing financing = FinancingOf(terms);

    const WorkingInputs in = PrepareInputs(terms, extras, financing.amountFinanced);

    RepaymentPlan out;
    out.extras = extras;
    out.termPeriods = in.periods;
    LoanPlan& plan = out.plan;
    plan.terms = terms;
    plan.amountFinanced =
        in.pennies ? Money::FromPounds(financing.amountFinanced, Rounding::Nearest).Pounds()
                   : financing.amountFinanced;
    plan.downPayment = financing.downPayment;
    plan.startDate = extras.startDate;

    bool overpays = in.overpayment > 0.0;
    for (const LumpSum& lump : in.lumpSums) {
        overpays = overpays || lump.amount > 0.0;
    }
    const bool keepComparison = comparisonRows != ComparisonRows::Drop;
    const std::int32_t every =
        comparisonRows == ComparisonRows::Thinned && in.periods > kThinnedComparisonRows
            ? (in.periods + kThinnedComparisonRows - 1) / kThinnedComparisonRows
            : 1;
    LoanPlan& comparison = out.comparison;
    comparison.terms = terms;
    comparison.amountFinanced = plan.amountFinanced;
    comparison.downPayment = plan.downPayment;
    comparison.startDate = plan.startDate;

    // The loan without overpayments first: with them, a rate change takes
    // over its payment.
    RunTotals plain;
    if (overpays && plainMemo != nullptr && plainMemo->has_value()) {
        plain = **plainMemo;
    } else if (overpays) {
        if (keepComparison) {
            comparison.rows.reserve(static_cast<std::size_t>(in.periods / every + 1));
        }
        // A trial's limits concern its own plan; this one stops only on an overflow.
        const PlanTrialLimits whole;
        plain = PlanRun(in, false, nullptr, trial != nullptr ? &whole : nullptr)
                    .Run(keepComparison ? &comparison.rows : nullptr, every);
        if (plainMemo != nullptr) {
            *plainMemo = plain;
        }
    }
    if (trial == nullptr) {
        plan.rows.reserve(static_cast<std::size_t>(in.periods));
    }
    RunTotals totals =
        PlanRun(in, true, overpays ? &plain : nullptr, trial).Run(trial ? nullptr : &plan.rows);
    out.cutShort = totals.cutShort;
    if (!overpays) {
        plain = totals;
        if (keepComparison) {
            for (const PlanRow& row : plan.rows) {
                if (row.period % every == 0 || row.period == plan.rows.back().period) {
                    comparison.rows.push_back(row);
                }
            }
        }
    }

    if ((!Finite(totals) || !Finite(plain)) && trial != nullptr) {
        // A search asks only whether the plan can be made: not which input is to blame.
        return PlanInputError{PlanInput::Amount, 0, "is " + std::string(kFiguresOverflowProblem)};
    }
    if (!Finite(totals) || !Finite(plain)) {
        // A balance that grows does so by the rate (at extreme rates the level
        // payment's last-bit error is multiplied by 1 + rate every period);
        // so does a loan whose own schedule overflows even for a sum of 1;
        // otherwise the amount itself is too large.
        if (totals.firstGrowingPeriod != 0 || plain.firstGrowingPeriod != 0) {
            return PlanInputError{PlanInput::Rate, 0,
                                  "is too high: the balance grows beyond any figure"};
        }
        const std::string problem = "is " + std::string(kFiguresOverflowProblem);
        switch (FindOverflowingInput(terms)) {
        case OverflowingInput::Rate:
            return PlanInputError{PlanInput::Rate, 0, problem};
        case OverflowingInput::PercentDown:
            return PlanInputError{PlanInput::PercentDown, 0, problem};
        case OverflowingInput::None:
        case OverflowingInput::Amount:
            break;
        }
        return PlanInputError{PlanInput::Amount, 0, problem};
    }
    SetTotals(plan, totals);
    SetTotals(comparison, plain);
    if (plan.rows.capacity() > 2 * plan.rows.size() + 64) {
        plan.rows.shrink_to_fit(); // a plan cut short by overpayments
    }

    out.balanceGrows = totals.firstGrowingPeriod != 0;
    out.firstGrowingPeriod = totals.firstGrowingPeriod;
    out.figures = FiguresOf(std::move(totals));
    out.withoutOverpayments = FiguresOf(std::move(plain));
    if (extras.allowancePercent && trial == nullptr) {
        out.allowanceExcesses =
            FindAllowanceExcesses(plan, *extras.allowancePercent, extras.allowanceYears,
                                  extras.allowanceYear == AllowanceYear::Calendar);
    }
    return out;
}

} // namespace

std::variant<RepaymentPlan, PlanInputError> ComputeRepaymentPlan(const LoanTerms& terms,
                                                                 const PlanExtras& extras,
                                                                 ComparisonRows comparisonRows) {
    return ComputePlan(terms, extras, comparisonRows, nullptr);
}

std::variant<RepaymentPlan, PlanInputError>
ComputePlanTrial(const LoanTerms& terms, const PlanExtras& extras, const PlanTrialLimits& limits) {
    return ComputePlan(terms, extras, ComparisonRows::Drop, &limits);
}

struct OverpaymentTrials::Plain {
    std::optional<RunTotals> totals;
};

OverpaymentTrials::OverpaymentTrials() : m_plain(std::make_unique<Plain>()) {}

OverpaymentTrials::~OverpaymentTrials() = default;

std::variant<RepaymentPlan, PlanInputError> OverpaymentTrials::Try(const LoanTerms& terms,
                                                                   const PlanExtras& extras,
                                                                   const PlanTrialLimits& limits) {
    return ComputePlan(terms, extras, ComparisonRows::Drop, &limits, &m_plain->totals);
}
