#include "plan/repayment_plan.h"

#include <algorithm>
#include <cmath>

#include "calc/annuity.h"
#include "calc/pay_periodicity.h"
#include "calc/financing.h"

namespace {

// The inputs in the unit the arithmetic runs in: the loan's currency, or
// whole pennies, where every amount is an integer held exactly in a double.
struct WorkingInputs {
    std::int32_t periods = 0;
    std::int32_t perYear = 0;
    bool pennies = false;
    OverpaymentMode mode = OverpaymentMode::ShortenTerm;
    double repayment = 0.0;    // the sum financed less the interest-only part
    double interestOnly = 0.0;
    double startRate = 0.0;    // annual, percent
    std::vector<RateChange> rateChanges; // by period
    double overpayment = 0.0;
    std::int32_t overpayFrom = 1;
    std::int32_t overpayTo = 0;
    std::vector<LumpSum> lumpSums; // by period, one per period
};

struct RunTotals {
    double firstPayment = 0.0;
    std::int32_t periodsPaid = 0;
    double interest = 0.0;
    double principal = 0.0;
    double overpayment = 0.0;
    std::int32_t firstGrowingPeriod = 0; // 0: the balance never grows
};

// Works out the schedule period by period; rows receives them when given.
// Without overpayments, regular overpayments and lump sums are left out.
class PlanRun {
public:
    PlanRun(const WorkingInputs& in, bool withOverpayments)
        : m_in(in), m_withOverpayments(withOverpayments),
          m_keepFactors(withOverpayments && in.mode == OverpaymentMode::LowerPayment) {}

    RunTotals Run(std::vector<PlanRow>* rows);

private:
    double RoundPayment(double amount) const { return m_in.pennies ? std::ceil(amount) : amount; }
    double RoundInterest(double amount) const { return m_in.pennies ? std::round(amount) : amount; }
    double Out(double amount) const { return m_in.pennies ? amount / 100.0 : amount; }

    // A new rate from this period on: the level payment of the repayment part
    // over the periods left at that rate.
    void StartRate(double annualRate, std::int32_t periodsLeft);
    double OverpaymentDue(std::int32_t period);

    const WorkingInputs& m_in;
    bool m_withOverpayments;
    bool m_keepFactors; // lowering the payment needs the factor for every length
    std::vector<double> m_factors; // annuity factors at the current rate for 1, 2, ... periods
    std::vector<LumpSum>::const_iterator m_nextLump;

    double m_annualRate = 0.0;
    double m_rate = 0.0; // per period
    double m_payment = 0.0; // the level payment of the repayment part
    double m_repayment = 0.0; // outstanding parts
    double m_interestOnly = 0.0;
};

void PlanRun::StartRate(double annualRate, std::int32_t periodsLeft) {
    m_annualRate = annualRate;
    m_rate = PeriodicRate(annualRate, m_in.perYear);
    double factor;
    if (m_keepFactors) {
        m_factors.clear();
        m_factors.reserve(static_cast<std::size_t>(periodsLeft));
        AnnuitySum sum(m_rate);
        for (std::int32_t n = 0; n < periodsLeft; ++n) {
            m_factors.push_back(sum.Next());
        }
        factor = m_factors.back();
    } else {
        factor = AnnuityFactorOfPeriods(periodsLeft, m_rate);
    }
    m_payment = RoundPayment(m_repayment / factor);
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

RunTotals PlanRun::Run(std::vector<PlanRow>* rows) {
    const std::int32_t n = m_in.periods;
    m_repayment = m_in.repayment;
    m_interestOnly = m_in.interestOnly;
    m_nextLump = m_in.lumpSums.begin();
    auto nextChange = m_in.rateChanges.begin();
    StartRate(m_in.startRate, n);

    RunTotals totals;
    for (std::int32_t i = 1; i <= n && (m_repayment > 0.0 || m_interestOnly > 0.0); ++i) {
        if (nextChange != m_in.rateChanges.end() && nextChange->period == i) {
            StartRate(nextChange->annualRate, n - i + 1);
            ++nextChange;
        }

        // Interest on the whole balance; the interest-only part pays its own
        // share of it on top of the repayment part's level payment.
        const double ioInterest = RoundInterest(m_interestOnly * m_rate);
        const double interest = RoundInterest((m_repayment + m_interestOnly) * m_rate);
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
            if (m_keepFactors && i < n) { // the same end date: the payment falls
                m_payment = RoundPayment(m_repayment / m_factors[std::size_t(n - i - 1)]);
            }
        }

        totals.interest = totals.interest + interest;
        totals.principal = totals.principal + principal;
        totals.overpayment = totals.overpayment + overpaid;
        totals.periodsPaid = i;
        if (rows != nullptr) {
            rows->push_back({i, m_annualRate, Out(scheduled), Out(interest), Out(principal),
                             Out(overpaid), Out(m_repayment + m_interestOnly)});
        }
    }
    totals.firstPayment = Out(totals.firstPayment);
    totals.interest = Out(totals.interest);
    totals.principal = Out(totals.principal);
    totals.overpayment = Out(totals.overpayment);
    return totals;
}

double ToPennies(double amount) { return std::round(amount * 100.0); }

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
    in.startRate = terms.annualRate;
    in.overpayFrom = extras.overpaymentFrom;
    in.overpayTo = extras.overpaymentTo.value_or(in.periods);

    in.rateChanges = extras.rateChanges;
    std::sort(in.rateChanges.begin(), in.rateChanges.end(),
              [](const RateChange& a, const RateChange& b) { return a.period < b.period; });

    std::vector<LumpSum> lumps = extras.lumpSums;
    std::stable_sort(lumps.begin(), lumps.end(),
                     [](const LumpSum& a, const LumpSum& b) { return a.period < b.period; });
    for (const LumpSum& lump : lumps) {
        const double amount = in.pennies ? ToPennies(lump.amount) : lump.amount;
        if (!in.lumpSums.empty() && in.lumpSums.back().period == lump.period) {
            in.lumpSums.back().amount = in.lumpSums.back().amount + amount;
        } else {
            in.lumpSums.push_back({lump.period, amount});
        }
    }
    return in;
}

bool Finite(const RunTotals& totals) {
    return std::isfinite(totals.firstPayment) && std::isfinite(totals.interest) &&
           std::isfinite(totals.principal) && std::isfinite(totals.overpayment) &&
           std::isfinite(totals.interest + totals.principal + totals.overpayment);
}

PlanFigures FiguresOf(const RunTotals& totals) {
    return {totals.firstPayment, totals.periodsPaid, totals.interest,
            totals.interest + totals.principal + totals.overpayment};
}

} // namespace

PlanFigures RepaymentPlan::Figures() const {
    return {plan.payment, PeriodsPaid(), plan.totalInterest, plan.TotalPaid()};
}

std::variant<RepaymentPlan, PlanInputError> ComputeRepaymentPlan(const LoanTerms& terms,
                                                                 const PlanExtras& extras) {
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
        in.pennies ? ToPennies(financing.amountFinanced) / 100.0 : financing.amountFinanced;
    plan.downPayment = financing.downPayment;

    plan.rows.reserve(static_cast<std::size_t>(in.periods));
    const RunTotals totals = PlanRun(in, true).Run(&plan.rows);

    bool overpays = in.overpayment > 0.0;
    for (const LumpSum& lump : in.lumpSums) {
        overpays = overpays || lump.amount > 0.0;
    }
    const RunTotals plain = overpays ? PlanRun(in, false).Run(nullptr) : totals;

    if (!Finite(totals) || !Finite(plain)) {
        // A balance that grows does so by the rate (at extreme rates the level
        // payment's last-bit error is multiplied by 1 + rate every period);
        // otherwise the amount itself is too large.
        if (totals.firstGrowingPeriod != 0 || plain.firstGrowingPeriod != 0) {
            return PlanInputError{PlanInput::Rate, 0,
                                  "is too high: the balance grows beyond any figure"};
        }
        return PlanInputError{PlanInput::Amount, 0, "is too large: the figures overflow"};
    }
    plan.payment = totals.firstPayment;
    plan.totalInterest = totals.interest;
    plan.totalPrincipal = totals.principal;
    plan.totalOverpayment = totals.overpayment;
    if (plan.rows.capacity() > 2 * plan.rows.size() + 64) {
        plan.rows.shrink_to_fit(); // a plan cut short by overpayments
    }

    out.withoutOverpayments = FiguresOf(plain);
    out.balanceGrows = totals.firstGrowingPeriod != 0;
    out.firstGrowingPeriod = totals.firstGrowingPeriod;
    if (extras.allowancePercent) {
        out.allowanceExcesses = FindAllowanceExcesses(plan, *extras.allowancePercent);
    }
    return out;
}
