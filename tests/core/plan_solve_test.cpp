// Solving a plan for one figure: each answer is checked against a schedule or
// a closed form worked out here, and the next value on the grid must miss.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "plan/plan_solve.h"
#include "report/solve_text.h"
#include "test_terms.h"

namespace {

constexpr PayPeriodicity kAllPeriodicities[] = {Weekly,    BiWeekly,     Monthly, BiMonthly,
                                                Quarterly, SemiAnnually, Annual};

int PerYear(PayPeriodicity periodicity) {
    constexpr int kPerYear[] = {52, 26, 12, 6, 4, 2, 1};
    return kPerYear[periodicity];
}

// The worked example: £200,000 over 25 years at 4.5 %, monthly.
LoanTerms Example() {
    LoanTerms terms = Loan(200'000.0, 25, 4.5, Monthly);
    terms.currency = "pound";
    return terms;
}

// The level payment of a loan, as the textbook writes it.
long double LevelPayment(long double amount, long double rate, int periods) {
    if (rate == 0.0L) {
        return amount / periods;
    }
    return amount * rate / (1.0L - std::pow(1.0L + rate, -periods));
}

// A schedule paid by hand: the level payment of the term (or a payment
// chosen), an overpayment every period from `from`, lump sums; the balance
// never below zero.
struct HandPlan {
    long double amount = 0;
    long double annualRate = 0;
    int periods = 0;
    int perYear = 12;
    long double payment = 0; // 0: the level payment of the term
    long double overpayment = 0;
    int from = 1;
    int lumpPeriod = 0;
    long double lump = 0;
};

struct HandResult {
    int periodsPaid = 0;
    long double interest = 0;
    long double lastPayment = 0;
};

HandResult PayByHand(const HandPlan& in) {
    const long double rate = in.annualRate / 100.0L / in.perYear;
    const long double payment =
        in.payment > 0 ? in.payment : LevelPayment(in.amount, rate, in.periods);
    long double balance = in.amount;
    HandResult out;
    for (int period = 1; period <= in.periods && balance > 0; ++period) {
        const long double interest = balance * rate;
        out.interest += interest;
        long double paid = std::min(payment, balance + interest);
        if (period == in.periods) {
            paid = balance + interest;
        }
        balance = balance + interest - paid;
        out.lastPayment = paid;
        long double extra = period >= in.from ? in.overpayment : 0;
        if (period == in.lumpPeriod) {
            extra += in.lump;
        }
        balance -= std::min(extra, balance);
        // A balance a millionth of a penny from zero is float noise, not debt.
        if (balance < 1e-6L) {
            balance = 0;
        }
        out.periodsPaid = period;
    }
    return out;
}

SolveAnswer Answer(const SolveOutcome& outcome) {
    if (const auto* none = std::get_if<NoAnswer>(&outcome)) {
        ADD_FAILURE() << "no answer, reason " << static_cast<int>(none->reason);
    } else if (const auto* goal = std::get_if<GoalInputError>(&outcome)) {
        ADD_FAILURE() << GoalInputErrorMessage(*goal);
    } else if (const auto* plan = std::get_if<PlanInputError>(&outcome)) {
        ADD_FAILURE() << plan->problem;
    }
    return std::holds_alternative<SolveAnswer>(outcome) ? std::get<SolveAnswer>(outcome)
                                                        : SolveAnswer{};
}

SolveGoal RepaidBy(std::int32_t period) {
    SolveGoal goal;
    goal.unknown = SolveFor::Overpayment;
    goal.byPeriod = period;
    return goal;
}

SolveGoal AtPayment(SolveFor unknown, double payment) {
    SolveGoal goal;
    goal.unknown = unknown;
    goal.payment = payment;
    return goal;
}

TEST(SolvePlan, OverpaymentToBeRepaidBy18Years) {
    const SolveAnswer answer = Answer(SolvePlan(Example(), {}, RepaidBy(216)));
    EXPECT_EQ(answer.value, 240.99);
    EXPECT_LE(answer.plan.PeriodsPaid(), 216);
    HandPlan hand{200'000, 4.5, 300, 12};
    hand.overpayment = 240.99L;
    EXPECT_LE(PayByHand(hand).periodsPaid, 216);
    hand.overpayment = 240.98L;
    EXPECT_GT(PayByHand(hand).periodsPaid, 216);
    EXPECT_EQ(SolveAnswerText(answer, RepaidBy(216)),
              "Overpay \xC2\xA3"
              "240.99 a month from period 1 to be repaid by period 216 (18 years)");
}

TEST(SolvePlan, LumpSumInAPeriodToBeRepaidBy) {
    SolveGoal goal = RepaidBy(216);
    goal.unknown = SolveFor::LumpSum;
    goal.lumpPeriod = 24;
    const SolveAnswer answer = Answer(SolvePlan(Example(), {}, goal));
    HandPlan hand{200'000, 4.5, 300, 12};
    hand.lumpPeriod = 24;
    hand.lump = static_cast<long double>(answer.value);
    EXPECT_LE(PayByHand(hand).periodsPaid, 216);
    hand.lump -= 0.01L;
    EXPECT_GT(PayByHand(hand).periodsPaid, 216);
    EXPECT_EQ(answer.value, std::round(answer.value * 100.0) / 100.0); // whole pennies
    ASSERT_EQ(answer.extras.lumpSums.size(), 1u);
    EXPECT_EQ(answer.extras.lumpSums[0].period, 24);
    // A lump sum already in that period is what the answer replaces.
    PlanExtras already;
    already.lumpSums = {{24, 5'000}, {60, 1'000}};
    const SolveAnswer replaced = Answer(SolvePlan(Example(), already, goal));
    ASSERT_EQ(replaced.extras.lumpSums.size(), 2u);
    EXPECT_EQ(replaced.extras.lumpSums[0].period, 60);
    EXPECT_EQ(replaced.extras.lumpSums[1].period, 24);
    EXPECT_EQ(replaced.extras.lumpSums[1].amount, replaced.value);
    EXPECT_LT(replaced.value, answer.value); // the £1,000 in period 60 helps
}

TEST(SolvePlan, TermAtAPaymentIsTheSpreadsheetsNper) {
    const SolveAnswer answer = Answer(SolvePlan(Example(), {}, AtPayment(SolveFor::Term, 1300.0)));
    const long double rate = 0.045L / 12;
    const long double nper = -std::log(1 - rate * 200'000 / 1300) / std::log(1 + rate);
    EXPECT_EQ(answer.value, std::ceil(nper)); // 229.8: 230 payments, the last partial
    HandPlan hand{200'000, 4.5, 1200, 12};
    hand.payment = 1300;
    const HandResult paid = PayByHand(hand);
    EXPECT_EQ(paid.periodsPaid, 230);
    EXPECT_NEAR(answer.plan.figures.lastPayment.payment, static_cast<double>(paid.lastPayment),
                0.005);
    // The plan as applied: the whole years that hold the payments, at that payment.
    EXPECT_EQ(answer.terms.years, 20);
    EXPECT_EQ(answer.extras.regularPayment, 1300.0);
    EXPECT_EQ(answer.plan.PeriodsPaid(), 230);
    EXPECT_EQ(SolveAnswerText(answer, AtPayment(SolveFor::Term, 1300.0)),
              "Repay in 19 years 2 months (230 payments) at \xC2\xA3"
              "1,300.00 a month, the last \xC2\xA3"
              "1,062.25");
}

TEST(SolvePlan, AmountForAPaymentIsTheSpreadsheetsPvToThePenny) {
    const SolveAnswer answer =
        Answer(SolvePlan(Example(), {}, AtPayment(SolveFor::Amount, 1000.0)));
    const long double rate = 0.045L / 12;
    const long double pv = 1000 * (1 - std::pow(1 + rate, -300)) / rate; // 179,910.3218
    EXPECT_EQ(answer.value, 179'910.32);
    EXPECT_LE(LevelPayment(179'910.32L, rate, 300), 1000.0L);
    EXPECT_GT(LevelPayment(179'910.33L, rate, 300), 1000.0L);
    EXPECT_NEAR(answer.value, static_cast<double>(pv), 0.01);
}

// The highest payment of a loan of `pennies` paid in whole pennies, worked out
// here in integers: each interest is balance x rate exactly (the rate in
// hundredths of a percent), to the nearest penny, halves away from zero; the
// payment is the level payment rounded up to a penny; the last payment
// settles the balance.
std::int64_t HighestPennyPayment(std::int64_t pennies, std::int64_t rateHundredths, int years,
                                 int perYear) {
    const int periods = years * perYear;
    const std::int64_t divisor = 10'000LL * perYear; // hundredths of a % a year, per period
    const long double rate = static_cast<long double>(rateHundredths) / divisor;
    const auto payment = static_cast<std::int64_t>(
        std::ceil(static_cast<long double>(pennies) * rate / (1 - std::pow(1 + rate, -periods))));
    std::int64_t balance = pennies;
    std::int64_t highest = 0;
    for (int period = 1; period <= periods && balance > 0; ++period) {
        const std::int64_t product = balance * rateHundredths; // far from 2^63 here
        const auto interest = static_cast<std::int64_t>((2 * product + divisor) / (2 * divisor));
        const std::int64_t paid =
            period == periods || payment >= balance + interest ? balance + interest : payment;
        balance = balance + interest - paid;
        highest = std::max(highest, paid);
    }
    return highest;
}

// With whole pennies the last payment settles what is left and may be a few
// pennies above the others: it must fit the payment too, and a penny more
// borrowed must make some payment too high.
TEST(SolvePlan, TheMostToBorrowInWholePenniesHasNoPaymentAboveTheTarget) {
    const struct {
        std::int64_t payment; // pennies
        PayPeriodicity periodicity;
        int perYear;
    } cases[] = {{138'800, Monthly, 12}, {26'900, Monthly, 12}, {329'700, Weekly, 52}};
    for (const auto& c : cases) {
        LoanTerms terms = Loan(1.0, 16, 5.51, c.periodicity);
        PlanExtras extras;
        extras.wholePennies = true;
        const double target = static_cast<double>(c.payment) / 100.0;
        const SolveAnswer answer =
            Answer(SolvePlan(terms, extras, AtPayment(SolveFor::Amount, target)));
        const auto pennies = static_cast<std::int64_t>(std::llround(answer.value * 100.0));
        EXPECT_LE(HighestPennyPayment(pennies, 551, 16, c.perYear), c.payment) << target;
        EXPECT_GT(HighestPennyPayment(pennies + 1, 551, 16, c.perYear), c.payment) << target;
        EXPECT_LE(answer.plan.figures.lastPayment.payment, target);
    }
}

// A caller watching a solve sees it reach 100 % as its search closes on the
// answer, and the answer is the one found without watching.
TEST(SolvePlan, ProgressReachesTheEndWithTheSameAnswer) {
    const SolveGoal goals[] = {RepaidBy(216), AtPayment(SolveFor::Amount, 1000.0),
                               AtPayment(SolveFor::Rate, 1250.0)};
    for (const SolveGoal& goal : goals) {
        SolveProgress progress;
        const SolveAnswer watched = Answer(SolvePlan(Example(), {}, goal, &progress));
        EXPECT_EQ(progress.percent.load(), 100) << static_cast<int>(goal.unknown);
        EXPECT_EQ(watched.value, Answer(SolvePlan(Example(), {}, goal)).value);
    }
}

TEST(SolvePlan, TheMostAMortgageBuysIsAPriceWithItsPercentageDown) {
    LoanTerms terms = DefaultMortgageTerms();
    terms.years = 25;
    terms.annualRate = 4.5;
    terms.percentDown = 15;
    terms.currency = "pound";
    const SolveAnswer answer = Answer(SolvePlan(terms, {}, AtPayment(SolveFor::Amount, 1000.0)));
    const long double rate = 0.045L / 12;
    EXPECT_LE(LevelPayment(answer.value * 0.85L, rate, 300), 1000.0L);
    EXPECT_GT(LevelPayment((answer.value + 0.01L) * 0.85L, rate, 300), 1000.0L);
    EXPECT_EQ(SolveAnswerText(answer, AtPayment(SolveFor::Amount, 1000.0))
                  .rfind("Price up to \xC2\xA3", 0),
              0u);
}

TEST(SolvePlan, RateForAPaymentIsTheSpreadsheetsRateRoundedUpTo00001) {
    const SolveAnswer answer = Answer(SolvePlan(Example(), {}, AtPayment(SolveFor::Rate, 1250.0)));
    // The rate asking exactly £1,250 a month, by halving here.
    long double low = 0.01L, high = 20.0L;
    for (int i = 0; i < 200; ++i) {
        const long double middle = (low + high) / 2;
        (LevelPayment(200'000, middle / 1200, 300) < 1250 ? low : high) = middle;
    }
    EXPECT_GE(answer.value, static_cast<double>(high) - 1e-12); // 5.68194 %
    EXPECT_LT(answer.value - static_cast<double>(high), 1e-4);
    EXPECT_EQ(answer.value, 5.682);
    EXPECT_EQ(SolveAnswerText(answer, AtPayment(SolveFor::Rate, 1250.0)),
              "Rate 5.68% for a payment of \xC2\xA3"
              "1,250.00 a month (5.6820% to four decimals)");
}

TEST(SolvePlan, OverpaymentToSaveAnAmountOfInterest) {
    SolveGoal goal;
    goal.unknown = SolveFor::OverpaymentToSave;
    goal.interestToSave = 20'000;
    const SolveAnswer answer = Answer(SolvePlan(Example(), {}, goal));
    HandPlan hand{200'000, 4.5, 300, 12};
    const long double without = PayByHand(hand).interest;
    hand.overpayment = static_cast<long double>(answer.value);
    EXPECT_GE(without - PayByHand(hand).interest, 20'000 - 1e-6L);
    hand.overpayment -= 0.01L;
    EXPECT_LT(without - PayByHand(hand).interest, 20'000);
}

// With lump sums, rate changes, an interest-only part and whole pennies, the
// answer is re-checked on the plan itself: met with it, missed one step short.
TEST(SolvePlan, EveryExtraCountsAndOneStepShortMisses) {
    LoanTerms terms = Loan(250'000, 30, 3.9, Weekly);
    PlanExtras extras;
    extras.wholePennies = true;
    extras.lumpSums = {{104, 10'000}};
    extras.rateChanges = {{157, 5.25}, {521, 4.1}, {1041, 6.0}};
    extras.interestOnly = 20'000;
    extras.overpaymentFrom = 53;

    const auto periodsPaid = [&](PlanExtras with) {
        return std::get<RepaymentPlan>(ComputeRepaymentPlan(terms, with)).PeriodsPaid();
    };
    {
        const SolveAnswer answer = Answer(SolvePlan(terms, extras, RepaidBy(1040)));
        PlanExtras with = extras;
        with.overpayment = answer.value;
        EXPECT_LE(periodsPaid(with), 1040);
        with.overpayment = answer.value - 0.01;
        EXPECT_GT(periodsPaid(with), 1040);
    }
    {
        SolveGoal goal = RepaidBy(1300);
        goal.unknown = SolveFor::LumpSum;
        goal.lumpPeriod = 260;
        const SolveAnswer answer = Answer(SolvePlan(terms, extras, goal));
        PlanExtras with = extras;
        with.lumpSums.push_back({260, answer.value});
        EXPECT_LE(periodsPaid(with), 1300);
        with.lumpSums.back().amount = answer.value - 0.01;
        EXPECT_GT(periodsPaid(with), 1300);
    }
    {
        const SolveAnswer answer =
            Answer(SolvePlan(terms, extras, AtPayment(SolveFor::Amount, 1000)));
        const auto highest = [&](double amount) {
            LoanTerms at = terms;
            at.amount = amount;
            const RepaymentPlan plan = std::get<RepaymentPlan>(ComputeRepaymentPlan(at, extras));
            double most = plan.figures.payment;
            for (const PaymentStep& step : plan.figures.payments) {
                most = std::max(most, step.payment);
            }
            return most;
        };
        EXPECT_LE(highest(answer.value), 1000.0);
        EXPECT_GT(highest(answer.value + 0.01), 1000.0);
    }
    {
        const SolveAnswer answer = Answer(SolvePlan(terms, extras, AtPayment(SolveFor::Rate, 300)));
        const auto firstPayment = [&](double rate) {
            LoanTerms at = terms;
            at.annualRate = rate;
            return std::get<RepaymentPlan>(ComputeRepaymentPlan(at, extras)).figures.payment;
        };
        EXPECT_GE(firstPayment(answer.value), 300.0);
        EXPECT_LT(firstPayment(answer.value - 0.0001), 300.0);
    }
}

TEST(SolvePlan, ATermKeepsItsPaymentThroughRateChangesAndLumpSums) {
    PlanExtras extras;
    extras.lumpSums = {{24, 10'000}};
    extras.rateChanges = {{61, 6.5}};
    const SolveAnswer answer =
        Answer(SolvePlan(Example(), extras, AtPayment(SolveFor::Term, 1300)));
    // By hand: £1,300 a month, 4.5 % to period 60 and 6.5 % after, £10,000 in period 24.
    long double balance = 200'000;
    int periods = 0;
    while (balance > 0) {
        ++periods;
        const long double rate = (periods <= 60 ? 4.5L : 6.5L) / 1200;
        balance += balance * rate - 1300;
        if (periods == 24) {
            balance -= 10'000;
        }
    }
    EXPECT_EQ(answer.value, periods);
    for (const PlanRow& row : answer.plan.plan.rows) {
        if (row.period < answer.plan.PeriodsPaid()) {
            ASSERT_EQ(row.payment, 1300.0) << "period " << row.period;
        }
    }
}

// A table of loans: term, amount and rate agree with NPER, PV and RATE.
struct ClosedFormCase {
    double amount;
    int years;
    double rate;
    PayPeriodicity periodicity;
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
    *os << c.amount << " over " << c.years << " years at " << c.rate << "%, "
        << PeriodicityName(c.periodicity);
}

class ClosedForms : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedForms, TermAmountAndRateAgreeWithTheSpreadsheetFormulas) {
    const ClosedFormCase& c = GetParam();
    const LoanTerms terms = Loan(c.amount, c.years, c.rate, c.periodicity);
    const int perYear = PerYear(c.periodicity);
    const int n = c.years * perYear;
    const long double rate = c.rate / 100.0L / perYear;
    const long double level = LevelPayment(c.amount, rate, n);

    // NPER at a payment a third above the level one.
    const double payment = std::round(static_cast<double>(level) * 1.33 * 100) / 100;
    const long double nper = rate == 0
                                 ? c.amount / payment
                                 : -std::log(1 - rate * c.amount / payment) / std::log(1 + rate);
    const SolveAnswer term = Answer(SolvePlan(terms, {}, AtPayment(SolveFor::Term, payment)));
    if (std::fabs(nper - std::round(nper)) > 1e-6) {
        EXPECT_EQ(term.value, std::ceil(static_cast<double>(nper)));
    } else {
        EXPECT_NEAR(term.value, static_cast<double>(nper), 1.0);
    }

    // PV of a round payment, to the penny below.
    const double round = std::max(1.0, std::round(static_cast<double>(level)));
    const long double pv = rate == 0 ? round * n : round * (1 - std::pow(1 + rate, -n)) / rate;
    const SolveAnswer amount = Answer(SolvePlan(terms, {}, AtPayment(SolveFor::Amount, round)));
    EXPECT_LE(amount.value, static_cast<double>(pv) + 1e-6);
    EXPECT_GT(amount.value, static_cast<double>(pv) - 0.01 - 1e-6);

    // RATE of the level payment at the loan's own rate: that rate, to 0.0001 %.
    const SolveAnswer found =
        Answer(SolvePlan(terms, {}, AtPayment(SolveFor::Rate, static_cast<double>(level))));
    EXPECT_NEAR(found.value, c.rate, 1e-4 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(GeneratedLoans, ClosedForms,
                         testing::Values(ClosedFormCase{200'000, 25, 4.5, Monthly},
                                         ClosedFormCase{150'000, 20, 0.0, Monthly},
                                         ClosedFormCase{12'345.67, 3, 19.9, Monthly},
                                         ClosedFormCase{500'000, 40, 6.1, Weekly},
                                         ClosedFormCase{80'000, 15, 2.35, BiWeekly},
                                         ClosedFormCase{1'000'000, 30, 7.25, Quarterly},
                                         ClosedFormCase{9'999, 7, 0.0, Annual},
                                         ClosedFormCase{320'000, 35, 3.3, SemiAnnually},
                                         ClosedFormCase{45'000, 10, 11.0, BiMonthly},
                                         ClosedFormCase{100'000, 25, -0.5, Monthly}),
                         [](const testing::TestParamInfo<ClosedFormCase>& info) {
                             return "Loan" + std::to_string(info.index + 1);
                         });

// Every goal that has no answer says why in one line.
struct NoAnswerCase {
    const char* name;
    SolveGoal goal;
    PlanExtras extras;
    NoAnswerReason reason;
    std::string text;
};

TEST(SolvePlan, WhereThereIsNoAnswerItSaysWhy) {
    PlanExtras fromPeriod12;
    fromPeriod12.overpaymentFrom = 12;
    PlanExtras lumps;
    lumps.lumpSums = {{12, 150'000}};
    PlanExtras rateRise;
    rateRise.rateChanges = {{61, 7.5}};
    PlanExtras interestOnly;
    interestOnly.interestOnly = 100'000;
    SolveGoal lumpIn30By24 = RepaidBy(24);
    lumpIn30By24.unknown = SolveFor::LumpSum;
    lumpIn30By24.lumpPeriod = 30;
    SolveGoal saveAll;
    saveAll.unknown = SolveFor::OverpaymentToSave;
    saveAll.interestToSave = 200'000;
    SolveGoal saveSome = saveAll;
    saveSome.interestToSave = 1'000;

    const std::string pound = "\xC2\xA3";
    const NoAnswerCase cases[] = {
        {"payment below the first interest",
         AtPayment(SolveFor::Term, 500),
         {},
         NoAnswerReason::PaymentBelowInterest,
         "a payment of " + pound + "500.00 does not cover the first month's interest of " + pound +
             "750.00"},
        {"payment equal to the interest",
         AtPayment(SolveFor::Term, 750),
         {},
         NoAnswerReason::PaymentBelowInterest,
         "a payment of " + pound + "750.00 does not cover the first month's interest of " + pound +
             "750.00"},
        {"payment below a later interest", AtPayment(SolveFor::Term, 1000), rateRise,
         NoAnswerReason::PaymentBelowInterest, ""},
        {"a penny above the interest",
         AtPayment(SolveFor::Term, 750.01),
         {},
         NoAnswerReason::NotRepaidInHorizon,
         "not reachable: at " + pound + "750.01 a month the loan is not repaid within 100 years"},
        {"repaid already",
         RepaidBy(300),
         {},
         NoAnswerReason::AlreadyMet,
         "already repaid by period 300 without overpaying (in period 300)"},
        {"repaid already by a lump sum", RepaidBy(200), lumps, NoAnswerReason::AlreadyMet, ""},
        {"saved already by a lump sum", saveSome, lumps, NoAnswerReason::AlreadyMet, ""},
        {"overpayments start too late", RepaidBy(10), fromPeriod12, NoAnswerReason::StartsTooLate,
         "not reachable: the overpayments start in period 12, after period 10"},
        {"lump sum too late",
         lumpIn30By24,
         {},
         NoAnswerReason::StartsTooLate,
         "not reachable: the lump sum in period 30 comes after period 24"},
        {"more interest than there is", saveAll, {}, NoAnswerReason::NotReachable, ""},
        {"no rate that high",
         AtPayment(SolveFor::Rate, 1e16),
         {},
         NoAnswerReason::NoRateHighEnough,
         "not reachable: no rate asks a payment as high as " + pound + "10,000,000,000,000,000.00"},
        {"interest-only interest above the payment", AtPayment(SolveFor::Amount, 100), interestOnly,
         NoAnswerReason::TooLittleToBorrow, ""},
    };
    for (const NoAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveOutcome outcome = SolvePlan(Example(), c.extras, c.goal);
        ASSERT_TRUE(std::holds_alternative<NoAnswer>(outcome));
        const NoAnswer& none = std::get<NoAnswer>(outcome);
        EXPECT_EQ(none.reason, c.reason);
        const std::string text = NoAnswerText(none, c.goal, Example(), c.extras);
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_FALSE(text.empty());
    }
    // The later interest not covered is that of the first period at the new rate.
    const NoAnswer later =
        std::get<NoAnswer>(SolvePlan(Example(), rateRise, AtPayment(SolveFor::Term, 1000)));
    EXPECT_EQ(later.period, 61);
    // Saving more than all the interest: what repaying everything at once saves.
    const NoAnswer all = std::get<NoAnswer>(SolvePlan(Example(), {}, saveAll));
    EXPECT_EQ(
        NoAnswerText(all, saveAll, Example(), {})
            .rfind("not reachable: even repaying everything in period 1 saves only " + pound, 0),
        0u);
}

TEST(SolvePlan, BadGoalsNameTheirInput) {
    SolveGoal lump = RepaidBy(216);
    lump.unknown = SolveFor::LumpSum;
    lump.lumpPeriod = 0;
    SolveGoal save;
    save.unknown = SolveFor::OverpaymentToSave;
    save.interestToSave = std::nan("");
    const struct {
        SolveGoal goal;
        std::string message;
    } cases[] = {
        {RepaidBy(301), "Repaid by period: period 301 is outside the term (periods 1 to 300)"},
        {lump, "In period: period 0 is outside the term (periods 1 to 300)"},
        {AtPayment(SolveFor::Term, 0), "Payment: must be more than 0"},
        {AtPayment(SolveFor::Amount, -5), "Payment: must not be negative"},
        {AtPayment(SolveFor::Rate, INFINITY), "Payment: is not a finite number"},
        {save, "Interest to save: is not a finite number"},
    };
    for (const auto& c : cases) {
        const SolveOutcome outcome = SolvePlan(Example(), {}, c.goal);
        ASSERT_TRUE(std::holds_alternative<GoalInputError>(outcome)) << c.message;
        EXPECT_EQ(GoalInputErrorMessage(std::get<GoalInputError>(outcome)), c.message);
    }
    // The plan's own inputs are refused as the plan refuses them.
    PlanExtras interestOnly;
    interestOnly.interestOnly = 50'000;
    const SolveOutcome term = SolvePlan(Example(), interestOnly, AtPayment(SolveFor::Term, 1300));
    ASSERT_TRUE(std::holds_alternative<PlanInputError>(term));
    EXPECT_EQ(std::get<PlanInputError>(term).input, PlanInput::InterestOnly);
    LoanTerms badRate = Example();
    badRate.annualRate = -100;
    const SolveOutcome overpay = SolvePlan(badRate, {}, RepaidBy(216));
    ASSERT_TRUE(std::holds_alternative<PlanInputError>(overpay));
    EXPECT_EQ(std::get<PlanInputError>(overpay).input, PlanInput::Rate);
}

} // namespace

namespace {

// Figures at the edge of what a double holds end in an answer or a reason,
// never in a search that runs away or a conversion out of range.
TEST(SolvePlan, HugeFiguresEndInAnAnswerOrAReason) {
    SolveGoal save;
    save.unknown = SolveFor::OverpaymentToSave;
    save.interestToSave = 1e300;
    LoanTerms huge = Example();
    huge.amount = 1e300;
    const struct {
        const char* name;
        LoanTerms terms;
        SolveGoal goal;
    } cases[] = {
        {"amount for a huge payment", Example(), AtPayment(SolveFor::Amount, 1e300)},
        {"rate for a huge payment", Example(), AtPayment(SolveFor::Rate, 1e300)},
        {"term for a huge payment", Example(), AtPayment(SolveFor::Term, 1e300)},
        {"saving more than any interest", Example(), save},
        {"overpaying a huge loan", huge, RepaidBy(10)},
        {"a huge loan's term", huge, AtPayment(SolveFor::Term, 1e305)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveOutcome outcome = SolvePlan(c.terms, {}, c.goal);
        if (const auto* answer = std::get_if<SolveAnswer>(&outcome)) {
            EXPECT_TRUE(std::isfinite(answer->value));
            EXPECT_TRUE(std::isfinite(answer->plan.plan.TotalPaid()));
        } else if (const auto* none = std::get_if<NoAnswer>(&outcome)) {
            EXPECT_FALSE(NoAnswerText(*none, c.goal, c.terms, {}).empty());
        }
    }
    // A payment that repays everything at once takes one period.
    EXPECT_EQ(
        std::get<SolveAnswer>(SolvePlan(Example(), {}, AtPayment(SolveFor::Term, 1e300))).value, 1);
}

} // namespace

namespace {

// With a start date the answer says when: the last payment's day, the month
// a target period falls in.
TEST(SolvePlan, AnswersWithAStartDateSayWhen) {
    PlanExtras dated;
    dated.startDate = CalendarDate{2025, 3, 15}; // payments on the 15th from April 2025
    const SolveGoal term = AtPayment(SolveFor::Term, 1300.0);
    EXPECT_EQ(SolveAnswerText(Answer(SolvePlan(Example(), dated, term)), term),
              "Repay in 19 years 2 months (230 payments) at \xC2\xA3"
              "1,300.00 a month, the last "
              "\xC2\xA3"
              "1,062.25 on 15 May 2044"); // payment 230: April 2025 + 229 months
    EXPECT_EQ(SolveAnswerText(Answer(SolvePlan(Example(), dated, RepaidBy(216))), RepaidBy(216)),
              "Overpay \xC2\xA3"
              "240.99 a month from period 1 to be repaid by period 216 "
              "(18 years, March 2043)");
}

} // namespace
