// Deals compared: worked examples with the arithmetic written out here, the
// APRC, the identity with the planner's plan, and the refusals.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "plan/deal_comparison.h"
#include "plan/repayment_plan.h"
#include "report/deal_comparison_text.h"
#include "report/plan_text.h"
#include "report/report_text.h"

namespace {

Deal Fix(const char* name, double rate, int months, double reversion, double fee = 0.0) {
    Deal deal;
    deal.name = name;
    deal.initialRate = rate;
    deal.initialMonths = months;
    deal.reversionRate = reversion;
    deal.productFee = fee;
    return deal;
}

// --- A deal worked out month by month, independently ---

// Level payments by the closed form, interest balance x rate / 12; at the
// end of the fix the payment is the level payment of the balance then over
// the months left.
struct MonthByMonth {
    std::vector<double> payment, interest, balance;
};

MonthByMonth Work(double borrowed, int months, double rate, int fixMonths, double reversion) {
    MonthByMonth out;
    double balance = borrowed;
    double payment = TextbookLevelPayment(balance, rate, months);
    for (int month = 1; month <= months; ++month) {
        if (month == fixMonths + 1) {
            rate = reversion;
            payment = TextbookLevelPayment(balance, rate, months - month + 1);
        }
        const double interest = balance * rate / 1200.0;
        const double paid = month == months ? balance + interest : payment;
        balance -= paid - interest;
        out.payment.push_back(paid);
        out.interest.push_back(interest);
        out.balance.push_back(month == months ? 0.0 : balance);
    }
    return out;
}

double InterestOver(const MonthByMonth& schedule, int months) {
    double sum = 0.0;
    for (int i = 0; i < months; ++i) {
        sum += schedule.interest[std::size_t(i)];
    }
    return sum;
}

// A 5-year fix at 3 % with a 2,000 fee against one at 3.5 % without, on
// 150,000 over 25 years, both reverting to 6 %.
//   cheap rate: payment 150,000 x 0.0025 / (1 - 1.0025^-300) = 711.32
//   no fee:     payment 150,000 x 0.0029167 / (1 - 1.0029167^-300) = 750.94
//   interest over 24 months: 8,763.63 against 10,242.20: 1,478.57 saved,
//   less than the 2,000 fee, so the fee-free deal costs less over 2 years;
//   over 60 months: 20,937.23 against 24,536.73: 3,599.50 saved, more than
//   the fee, so the cheaper rate wins over 5 years.
TEST(DealComparison, TheLowerRateLosesToItsFeeOverTwoYearsAndWinsOverFive) {
    DealComparisonInputs inputs;
    inputs.amount = 150000.0;
    inputs.years = 25;
    inputs.deals = {Fix("3% with fee", 3.0, 60, 6.0, 2000.0), Fix("3.5% no fee", 3.5, 60, 6.0)};
    const MonthByMonth cheap = Work(150000.0, 300, 3.0, 60, 6.0);
    const MonthByMonth plain = Work(150000.0, 300, 3.5, 60, 6.0);
    EXPECT_EQ(Cents(cheap.payment[0]), "711.32");
    EXPECT_EQ(Cents(plain.payment[0]), "750.94");

    for (const int horizon : {24, 60}) {
        SCOPED_TRACE(horizon);
        inputs.horizonMonths = horizon;
        const DealComparison result = ComparedDeals(inputs);
        ASSERT_EQ(result.outcomes.size(), 2u);
        EXPECT_EQ(Cents(InterestOver(cheap, 24)), "8763.63");
        EXPECT_EQ(Cents(InterestOver(plain, 60)), "24536.73");
        const double withFee = InterestOver(cheap, horizon) + 2000.0;
        const double noFee = InterestOver(plain, horizon);
        EXPECT_EQ(Cents(result.outcomes[0].horizon.trueCost), Cents(withFee));
        EXPECT_EQ(Cents(result.outcomes[1].horizon.trueCost), Cents(noFee));
        EXPECT_EQ(result.cheapest, horizon == 24 ? 1u : 0u);
    }

    // The fee is won back in the month the interest saved first exceeds it.
    int month = 1;
    while (InterestOver(cheap, month) + 2000.0 >= InterestOver(plain, month)) {
        ++month;
    }
    const DealComparison result = ComparedDeals(inputs);
    ASSERT_FALSE(result.breakEvens.empty());
    EXPECT_EQ(result.breakEvens[0].overtaking, 0u);
    EXPECT_EQ(result.breakEvens[0].overtaken, 1u);
    EXPECT_EQ(result.breakEvens[0].month, month);
    EXPECT_GT(month, 24);
    EXPECT_LT(month, 60);

    // Payments and the initial period's figures.
    const DealOutcome& first = result.outcomes[0];
    EXPECT_EQ(Cents(first.initialPayment), "711.32");
    EXPECT_EQ(Cents(first.laterPayment), Cents(cheap.payment[60]));
    EXPECT_EQ(first.initialPeriod.months, 60);
    EXPECT_EQ(Cents(first.initialPeriod.payments), Cents(60 * cheap.payment[0]));
    EXPECT_EQ(first.initialPeriod.feesPaid, 2000.0);
    EXPECT_EQ(Cents(first.initialPeriod.endBalance), Cents(cheap.balance[59]));
    EXPECT_EQ(Cents(first.term.trueCost), Cents(InterestOver(cheap, 300) + 2000.0));
}

// A fee added to the loan is borrowed: the payments repay it with interest,
// and it counts in full as a fee. Cashback takes its amount off the true cost
// of every stretch and leaves the APRC as it is.
TEST(DealComparison, AFeeAddedToTheLoanAndCashback) {
    DealComparisonInputs inputs;
    inputs.amount = 100000.0;
    inputs.years = 20;
    Deal upFront = Fix("fee paid", 4.0, 24, 7.0, 1500.0);
    Deal added = upFront;
    added.name = "fee added";
    added.feeAdded = true;
    Deal cashback = upFront;
    cashback.name = "cashback";
    cashback.cashback = 750.0;
    inputs.deals = {upFront, added, cashback};
    const DealComparison result = ComparedDeals(inputs);

    const MonthByMonth paid = Work(100000.0, 240, 4.0, 24, 7.0);
    const MonthByMonth borrowed = Work(101500.0, 240, 4.0, 24, 7.0);
    const DealOutcome& a = result.outcomes[0];
    const DealOutcome& b = result.outcomes[1];
    const DealOutcome& c = result.outcomes[2];
    EXPECT_EQ(result.horizonMonths, 24);
    EXPECT_EQ(Cents(a.initialPayment), Cents(paid.payment[0]));
    EXPECT_EQ(Cents(b.initialPayment), Cents(borrowed.payment[0])); // on 101,500
    EXPECT_EQ(Cents(b.initialPeriod.endBalance), Cents(borrowed.balance[23]));
    EXPECT_EQ(Cents(a.horizon.trueCost), Cents(InterestOver(paid, 24) + 1500.0));
    EXPECT_EQ(Cents(b.horizon.trueCost), Cents(InterestOver(borrowed, 24) + 1500.0));
    EXPECT_EQ(Cents(b.term.trueCost), Cents(InterestOver(borrowed, 240) + 1500.0));
    EXPECT_EQ(b.horizon.feesAdded, 1500.0); // never paid up front
    EXPECT_EQ(b.horizon.feesPaid, 0.0);
    EXPECT_EQ(Cents(c.horizon.trueCost), Cents(a.horizon.trueCost - 750.0));
    EXPECT_EQ(Cents(c.term.trueCost), Cents(a.term.trueCost - 750.0));
    EXPECT_EQ(c.term.cashback, 750.0);
    EXPECT_EQ(c.aprc, a.aprc);

    // The APRC of the added fee: 100,000 lent, nothing charged at the start,
    // the payments of 101,500 to the end of the term.
    EXPECT_NEAR(*b.aprc, Aprc(100000.0, 0.0, borrowed.payment), 1e-6);
    EXPECT_NEAR(*a.aprc, Aprc(100000.0, 1500.0, paid.payment), 1e-6);
}

// Leaving the current deal now costs its charge, which counts among each new
// deal's fees; staying keeps the current rate to the end of the fix.
TEST(DealComparison, SwitchNowOrWaitCountsTheChargeForLeaving) {
    DealComparisonInputs inputs;
    inputs.amount = 200000.0;
    inputs.years = 22;
    inputs.deals = {Fix("2-year fix", 4.0, 24, 7.99)};
    inputs.current = CurrentDeal{5.5, 12, 7.99, 3.0}; // 3 % of 200,000 = 6,000
    inputs.horizonMonths = 24;
    const DealComparison result = ComparedDeals(inputs);
    ASSERT_EQ(result.outcomes.size(), 2u);
    const DealOutcome& stay = result.outcomes[0];
    const DealOutcome& move = result.outcomes[1];
    EXPECT_TRUE(stay.stay);
    EXPECT_EQ(stay.name, "Stay on current deal");

    const MonthByMonth staying = Work(200000.0, 264, 5.5, 12, 7.99);
    const MonthByMonth moving = Work(200000.0, 264, 4.0, 24, 7.99);
    EXPECT_EQ(Cents(stay.horizon.trueCost), Cents(InterestOver(staying, 24)));
    EXPECT_EQ(move.horizon.feesPaid, 6000.0);
    EXPECT_EQ(Cents(move.horizon.trueCost), Cents(InterestOver(moving, 24) + 6000.0));
    // 12 months at 5.5 % then 12 at 7.99 % (26,340.33 of interest) cost
    // more than 24 at 4 % (15,553.36) and the 6,000 charge: moving now wins.
    EXPECT_GT(InterestOver(staying, 24), InterestOver(moving, 24) + 6000.0);
    EXPECT_EQ(result.cheapest, 1u);
    // The charge is not a charge of the new credit: its APRC leaves it out.
    EXPECT_NEAR(*move.aprc, Aprc(200000.0, 0.0, moving.payment), 1e-6);
    // Staying is no new credit: no APRC, and the notes say why.
    EXPECT_FALSE(stay.aprc.has_value());
    const std::vector<DealRow> rows = DealComparisonRows(result);
    const auto aprc = std::find_if(rows.begin(), rows.end(),
                                   [](const DealRow& row) { return row.label == "APRC"; });
    ASSERT_NE(aprc, rows.end());
    EXPECT_EQ(aprc->values[0], "-");
    EXPECT_EQ(aprc->values[1], AprcText(*move.aprc));
    const std::vector<std::string> notes = DealComparisonNotes(result);
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "Staying on the current deal has no APRC: it is not new credit."),
              notes.end());

    // Staying until the fix ends, then the best new deal from then.
    inputs.afterFix = AfterCurrentFix::BestNewDeal;
    const DealComparison later = ComparedDeals(inputs);
    EXPECT_EQ(later.outcomes[0].name, "Stay, then 2-year fix");
    const MonthByMonth thenNew = [] {
        MonthByMonth out = Work(200000.0, 264, 5.5, 12, 4.0);
        return out;
    }();
    EXPECT_EQ(Cents(later.outcomes[0].horizon.trueCost), Cents(InterestOver(thenNew, 24)));
}

// Staying to the end of the fix, then a new deal whose fee is added to the
// loan: the fee is borrowed when that deal starts, and bears its interest.
// 200,000 over 20 years at 2 % for 3 months, then A at 4 % with 100 added:
//   balance after month 3 (the loop below): 197,961.31
//   month 4: (197,961.31 + 100.00) x 4 % / 12 = 198,061.31 / 300 = 660.20
//   payment from month 4: the level payment of 198,061.31 over 237 months
TEST(DealComparison, AFeeAddedToTheLoanOfTheDealTakenAfterStayingIsBorrowedThen) {
    DealComparisonInputs inputs;
    inputs.amount = 200000.0;
    inputs.years = 20;
    Deal a = Fix("A", 4.0, 24, 7.0, 100.0);
    a.feeAdded = true;
    inputs.deals = {a, Fix("B", 4.2, 24, 7.0)};
    inputs.current = CurrentDeal{2.0, 3, 6.0, 1.0};
    inputs.afterFix = AfterCurrentFix::BestNewDeal;
    inputs.horizonMonths = 27;
    const DealComparison result = ComparedDeals(inputs);
    ASSERT_EQ(result.outcomes.size(), 3u);
    const DealOutcome& stay = result.outcomes[0];
    EXPECT_EQ(stay.name, "Stay, then A");

    double balance = 200000.0;
    double payment = TextbookLevelPayment(balance, 2.0, 240);
    double rate = 2.0;
    double interest = 0.0;
    for (int month = 1; month <= 27; ++month) {
        if (month == 4) {
            EXPECT_EQ(Cents(balance), "197961.31");
            balance += 100.0;
            rate = 4.0;
            payment = TextbookLevelPayment(balance, rate, 237);
        }
        const double due = balance * rate / 1200.0;
        if (month == 4) {
            EXPECT_EQ(Cents(due), "660.20");
            EXPECT_EQ(Cents(stay.months[3].interest), "660.20");
            EXPECT_EQ(Cents(stay.months[3].payment), Cents(payment));
        }
        interest += due;
        balance -= payment - due;
    }
    EXPECT_EQ(Cents(stay.months[26].balance), Cents(balance));
    EXPECT_EQ(stay.horizon.feesAdded, 100.0);
    EXPECT_EQ(stay.horizon.feesPaid, 0.0);
    EXPECT_EQ(stay.months[3].fees, 100.0);
    EXPECT_EQ(Cents(stay.horizon.trueCost), Cents(interest + 100.0));
}

// The APRC is the X at which the money lent is worth the charges at the
// start and the payments, each discounted by (1 + X)^(months / 12).
TEST(DealComparison, TheAprcIsTheRateThatValuesThePaymentsAtTheMoneyLent) {
    // 1,000 lent, 20 charged at the start, 1,100 repaid after 12 months:
    // 980 = 1,100 / (1 + X), X = 1,100 / 980 - 1 = 12.2449 %.
    std::vector<double> once(12, 0.0);
    once[11] = 1100.0;
    EXPECT_NEAR(Aprc(1000.0, 20.0, once), 12.244898, 1e-5);
    EXPECT_EQ(AprcText(Aprc(1000.0, 20.0, once)), "12.2%");
    // No charges and one payment after 24 months of 1,210: 10 % exactly.
    std::vector<double> twice(24, 0.0);
    twice[23] = 1210.0;
    EXPECT_NEAR(Aprc(1000.0, 0.0, twice), 10.0, 1e-6);

    // One decimal from the first two: a second decimal of 5 or more rounds up.
    const struct {
        double percent;
        const char* text;
    } shown[] = {{5.25, "5.3%"}, {5.2499, "5.2%"}, {5.2999, "5.3%"}, {5.35, "5.4%"},
                 {0.0, "0.0%"},  {12.95, "13.0%"}, {-0.25, "-0.3%"}, {4.9999999999, "5.0%"}};
    for (const auto& c : shown) {
        EXPECT_EQ(AprcText(c.percent), c.text) << c.percent;
    }

    // A published worked example: 125,000 over 25 years, 3.5 % fixed for 2
    // years then 5.5 %, fees of 999: APRC 5.3 %.
    DealComparisonInputs inputs;
    inputs.amount = 125000.0;
    inputs.years = 25;
    inputs.deals = {Fix("2-year fix", 3.5, 24, 5.5, 999.0)};
    const DealComparison result = ComparedDeals(inputs);
    EXPECT_EQ(AprcText(*result.outcomes[0].aprc), "5.3%");
    const MonthByMonth schedule = Work(125000.0, 300, 3.5, 24, 5.5);
    EXPECT_NEAR(*result.outcomes[0].aprc, Aprc(125000.0, 999.0, schedule.payment), 1e-6);
}

// A deal without fees at one rate is the planner's plan of the same loan, to
// the penny, overpayments and all.
TEST(DealComparison, ANoFeeSingleRateDealIsThePlannersPlan) {
    DealComparisonInputs inputs;
    inputs.amount = 250000.0;
    inputs.years = 35;
    inputs.currency = "pound";
    inputs.overpayments.overpayment = 150.0;
    inputs.overpayments.lumpSums = {{36, 10000.0}};
    for (const bool pennies : {false, true}) {
        SCOPED_TRACE(pennies);
        inputs.overpayments.wholePennies = pennies;
        inputs.deals = {Fix("tracker", 0.0, 0, 4.75), Fix("35-year fix", 4.75, 420, 9.0)};
        const DealComparison result = ComparedDeals(inputs);

        LoanTerms terms = DefaultLoanTerms();
        terms.amount = 250000.0;
        terms.years = 35;
        terms.annualRate = 4.75;
        terms.currency = "pound";
        const auto planned = ComputeRepaymentPlan(terms, inputs.overpayments);
        const LoanPlan& plan = std::get<RepaymentPlan>(planned).plan;
        for (const DealOutcome& outcome : result.outcomes) {
            SCOPED_TRACE(outcome.name);
            ASSERT_EQ(outcome.months.size(), plan.rows.size());
            for (std::size_t i = 0; i < plan.rows.size(); ++i) {
                ASSERT_EQ(Cents(outcome.months[i].payment),
                          Cents(plan.rows[i].payment + plan.rows[i].overpayment));
                ASSERT_EQ(Cents(outcome.months[i].interest), Cents(plan.rows[i].interest));
                ASSERT_EQ(Cents(outcome.months[i].balance), Cents(plan.rows[i].balance));
            }
            EXPECT_EQ(Cents(outcome.term.trueCost), Cents(plan.totalInterest));
        }
    }
}

// Overpayments above a deal's allowance while its initial rate lasts pay
// its early repayment charge for that year.
TEST(DealComparison, OverpaymentsAboveTheAllowancePayTheEarlyRepaymentCharge) {
    DealComparisonInputs inputs;
    inputs.amount = 100000.0;
    inputs.years = 25;
    inputs.overpayments.lumpSums = {{6, 15000.0}, {30, 1000.0}};
    Deal deal = Fix("fix with charges", 4.0, 36, 7.0);
    deal.earlyRepaymentCharges = {3.0, 2.0, 1.0};
    deal.overpaymentAllowance = 10.0;
    inputs.deals = {deal};
    const DealComparison result = ComparedDeals(inputs);
    const DealOutcome& outcome = result.outcomes[0];
    // Year 1: 15,000 overpaid, 10 % of 100,000 allowed: 3 % of 5,000 = 150.
    ASSERT_EQ(outcome.allowanceExcesses.size(), 1u);
    EXPECT_EQ(outcome.allowanceExcesses[0].year, 1);
    EXPECT_EQ(outcome.allowanceExcesses[0].allowance, 10000.0);
    EXPECT_EQ(outcome.initialPeriod.feesPaid, 150.0);
    EXPECT_EQ(outcome.months[11].fees, 150.0);
    EXPECT_EQ(Cents(outcome.initialPeriod.trueCost), Cents(outcome.months[35].cumulativeTrueCost));
}

// A fix of 18 months has a second year of only 6 months: its charges fall on
// the overpayments of months 13 to 18, in month 18, and none after the fix.
// 100,000 over 10 years, 3 % for 18 months then 6 %, 5 % charges in both
// years, no allowance, 1,000 overpaid each month from 13 to 24:
//   charge 6 x 1,000 x 5 % = 300.00 (the months 19-24 are past the fix)
//   interest over 18 months by the loop below: 4,184.97
//   true cost over 18 months: 4,184.97 + 300.00 = 4,484.97
TEST(DealComparison, ChargesCountOnlyTheMonthsOfAShortLastYearOfTheFix) {
    DealComparisonInputs inputs;
    inputs.amount = 100000.0;
    inputs.years = 10;
    inputs.overpayments.overpayment = 1000.0;
    inputs.overpayments.overpaymentFrom = 13;
    inputs.overpayments.overpaymentTo = 24;
    Deal deal = Fix("Fix", 3.0, 18, 6.0);
    deal.earlyRepaymentCharges = {5.0, 5.0};
    deal.overpaymentAllowance = 0.0;
    inputs.deals = {deal};
    const DealComparison result = ComparedDeals(inputs);
    ASSERT_EQ(result.outcomes.size(), 1u);
    const DealOutcome& outcome = result.outcomes[0];

    double balance = 100000.0;
    const double payment = TextbookLevelPayment(balance, 3.0, 120);
    double interest = 0.0;
    for (int month = 1; month <= 18; ++month) {
        const double due = balance * 3.0 / 1200.0;
        interest += due;
        balance -= payment - due;
        if (month >= 13) {
            balance -= 1000.0;
        }
    }
    EXPECT_EQ(Cents(interest), "4184.97");
    const std::int64_t chargePennies = 6 * 100000 * 5 / 100; // 6 x 1,000.00 x 5 %
    EXPECT_EQ(chargePennies, 30000);

    EXPECT_EQ(result.horizonMonths, 18);
    ASSERT_EQ(outcome.allowanceExcesses.size(), 1u);
    EXPECT_EQ(outcome.allowanceExcesses[0].year, 2);
    EXPECT_EQ(outcome.allowanceExcesses[0].overpaid, 6000.0);
    EXPECT_EQ(outcome.initialPeriod.feesPaid, 300.0);
    EXPECT_EQ(outcome.months[17].fees, 300.0);
    EXPECT_EQ(outcome.months[23].fees, 0.0);
    EXPECT_EQ(Cents(outcome.initialPeriod.trueCost), "4484.97");
    EXPECT_EQ(Cents(outcome.horizon.trueCost), "4484.97");
    EXPECT_EQ(outcome.term.feesPaid, 300.0);
}

const DealRow* RowOf(const std::vector<DealRow>& rows, const std::string& label) {
    for (const DealRow& row : rows) {
        if (row.label == label) {
            return &row;
        }
    }
    return nullptr;
}

bool HasNote(const DealComparison& comparison, const std::string& note) {
    const std::vector<std::string> notes = DealComparisonNotes(comparison);
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

// Fees paid and fees added to the loan stand on rows of their own; the added
// row shows only when a deal adds one.
TEST(DealComparison, FeesPaidAndFeesAddedAreShownApart) {
    DealComparisonInputs inputs;
    inputs.amount = 100000.0;
    inputs.years = 20;
    Deal added = Fix("added", 4.0, 24, 7.0, 1500.0);
    added.feeAdded = true;
    added.otherFees = 250.0;
    inputs.deals = {Fix("paid", 4.0, 24, 7.0, 999.0), added};
    const DealComparison result = ComparedDeals(inputs);
    const std::vector<DealRow> rows = DealComparisonRows(result);
    const DealRow* paid = RowOf(rows, "Fees paid in the initial period");
    const DealRow* borrowed = RowOf(rows, "Fees added to the loan in the initial period");
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(paid->values, (std::vector<std::string>{kPound + "999.00", kPound + "250.00"}));
    EXPECT_EQ(borrowed->values, (std::vector<std::string>{kPound + "0.00", kPound + "1,500.00"}));
    EXPECT_EQ(borrowed - paid, 1);

    inputs.deals[1].feeAdded = false;
    EXPECT_EQ(RowOf(DealComparisonRows(ComparedDeals(inputs)),
                    "Fees added to the loan in the initial period"),
              nullptr);
}

// Early repayment charges without an allowance given allow 10 % of the
// balance at the start of each year; an allowance of 0 allows nothing.
// 100,000 over 25 years, 4 % for 24 months, charges 3 % and 2 %, 15,000
// overpaid in month 6:
//   default: 15,000 - 10 % x 100,000 = 5,000 above; 3 % of it = 150.00
//   none:    15,000 above; 3 % of it = 450.00
TEST(DealComparison, ChargesWithoutAnAllowanceGivenAllowTenPercentAYear) {
    DealComparisonInputs inputs;
    inputs.amount = 100000.0;
    inputs.years = 25;
    inputs.overpayments.lumpSums = {{6, 15000.0}};
    Deal deal = Fix("fix", 4.0, 24, 7.0);
    deal.earlyRepaymentCharges = {3.0, 2.0};
    const struct {
        std::optional<double> allowance;
        std::int64_t chargePennies;
        bool noted;
    } cases[] = {
        {std::nullopt, (1500000 - 1000000) * 3 / 100, true},
        {0.0, 1500000 * 3 / 100, false},
        {10.0, (1500000 - 1000000) * 3 / 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chargePennies);
        deal.overpaymentAllowance = c.allowance;
        inputs.deals = {deal};
        const DealComparison result = ComparedDeals(inputs);
        EXPECT_EQ(std::llround(result.outcomes[0].initialPeriod.feesPaid * 100.0), c.chargePennies);
        EXPECT_EQ(HasNote(result, "A deal with early repayment charges and no allowance given "
                                  "may overpay 10% of the balance at the start of each year "
                                  "without charge."),
                  c.noted);
    }
}

// A fix that runs past the horizon costs its charge to leave at the end of
// it, which the true cost over the horizon leaves out.
// 150,000 over 25 years, a 5-year fix at 4 % with charges 5,4,3,2,1, over 24
// months: month 24 is in year 2, so 4 % of the balance after month 24.
TEST(DealComparison, AFixRunningPastTheHorizonShowsItsChargeToLeave) {
    DealComparisonInputs inputs;
    inputs.amount = 150000.0;
    inputs.years = 25;
    inputs.horizonMonths = 24;
    Deal fiveYear = Fix("5-year", 4.0, 60, 7.0);
    fiveYear.earlyRepaymentCharges = {5.0, 4.0, 3.0, 2.0, 1.0};
    inputs.deals = {Fix("2-year", 3.8, 24, 7.0), fiveYear};
    const DealComparison result = ComparedDeals(inputs);

    double balance = 150000.0;
    const double payment = TextbookLevelPayment(balance, 4.0, 300);
    for (int month = 1; month <= 24; ++month) {
        balance -= payment - balance * 4.0 / 1200.0;
    }
    const std::int64_t chargePennies = std::llround(balance * 4.0); // x 4 % in pennies
    EXPECT_FALSE(result.outcomes[0].chargeToLeave.has_value());
    ASSERT_TRUE(result.outcomes[1].chargeToLeave.has_value());
    EXPECT_EQ(std::llround(*result.outcomes[1].chargeToLeave * 100.0), chargePennies);

    const std::vector<DealRow> rows = DealComparisonRows(result);
    const DealRow* leaving = RowOf(rows, "Charge to leave at the end of the horizon");
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving[-1].label, "True cost over 24 months");
    EXPECT_EQ(leaving->values[0], "-");
    EXPECT_EQ(leaving->values[1], FormatMoney(double(chargePennies) / 100.0, kPound));
    EXPECT_TRUE(HasNote(result, "The true cost over 24 months leaves out the charge to leave a "
                                "deal whose initial period runs past it."));

    inputs.horizonMonths = 60; // the fix ends within it: no row
    EXPECT_EQ(RowOf(DealComparisonRows(ComparedDeals(inputs)),
                    "Charge to leave at the end of the horizon"),
              nullptr);
}

// --- The next deal a shorter fix must get ---

// The true cost over the horizon of a fix that moves to a next deal, worked
// out month by month here: interest at rate / 12 on the balance, the level
// payment of the balance over the months left from the move, the fees added
// on. In pennies, as the comparison compares them.
std::int64_t MovedCostPennies(double amount, int months, double rate, int fixMonths,
                              double nextRate, int horizon, double fees) {
    double balance = amount;
    double payment = TextbookLevelPayment(balance, rate, months);
    double interest = 0.0;
    for (int month = 1; month <= horizon; ++month) {
        if (month == fixMonths + 1) {
            rate = nextRate;
            payment = TextbookLevelPayment(balance, rate, months - month + 1);
        }
        const double due = balance * rate / 1200.0;
        interest += due;
        balance -= payment - due;
    }
    return std::llround((interest + fees) * 100.0);
}

// 200,000 over 25 years over 60 months: a 2-year fix at 3.59 % with a 999
// fee against a 5-year fix at 4.29 % without. The break-even rate is the
// highest hundredth at which the 2-year fix, moving at month 25, costs no
// more than the 5-year fix; found here by trying every hundredth in turn.
TEST(DealComparison, TheBreakEvenNextDealMeetsTheLongerFixAndAHundredthMoreMisses) {
    DealComparisonInputs inputs;
    inputs.amount = 200000.0;
    inputs.years = 25;
    inputs.horizonMonths = 60;
    inputs.deals = {Fix("2-year", 3.59, 24, 7.99, 999.0), Fix("5-year", 4.29, 60, 7.99)};
    const std::int64_t target = MovedCostPennies(200000.0, 300, 4.29, 60, 0.0, 60, 0.0);

    for (const double nextFee : {0.0, 999.0}) {
        SCOPED_TRACE(nextFee);
        if (nextFee > 0.0) {
            inputs.next = NextDeal{9.0, nextFee}; // the rate does not enter the break-even
        }
        const auto cost = [nextFee](std::int64_t hundredths) {
            return MovedCostPennies(200000.0, 300, 3.59, 24, double(hundredths) / 100.0, 60,
                                    999.0 + nextFee);
        };
        std::int64_t expected = -1;
        while (cost(expected + 1) <= target) {
            ++expected;
        }
        ASSERT_GT(expected, 0);

        const DealComparison result = ComparedDeals(inputs);
        EXPECT_EQ(std::llround(result.outcomes[1].horizon.trueCost * 100.0), target);
        ASSERT_EQ(result.nextDealBreakEvens.size(), 1u);
        const NextDealBreakEven& breakEven = result.nextDealBreakEvens[0];
        EXPECT_EQ(breakEven.outcome, 0u);
        EXPECT_EQ(breakEven.month, 25);
        ASSERT_TRUE(breakEven.rateHundredths.has_value());
        EXPECT_EQ(*breakEven.rateHundredths, expected);
        EXPECT_LE(cost(expected), target);     // meets the 5-year fix
        EXPECT_GT(cost(expected + 1), target); // 0.01 % more misses it
        EXPECT_TRUE(HasNote(result, "Break-even for 2-year: a next deal at " +
                                        NextDealRateText(expected) + " from month 25"));

        // The comparison's own figures at that next deal agree.
        DealComparisonInputs moved = inputs;
        moved.next = NextDeal{double(expected) / 100.0, nextFee};
        EXPECT_EQ(std::llround(ComparedDeals(moved).outcomes[0].horizon.trueCost * 100.0),
                  cost(expected));
    }
    EXPECT_EQ(NextDealRateText(510), "5.10%");
    EXPECT_EQ(NextDealRateText(7), "0.07%");
}

// Even a next deal at 0 % cannot make up a fee this large: "none". Without a
// deal whose initial period lasts the horizon there is nothing to beat.
TEST(DealComparison, NoBreakEvenWhenEvenNothingAYearCannotWin) {
    DealComparisonInputs inputs;
    inputs.amount = 200000.0;
    inputs.years = 25;
    inputs.horizonMonths = 60;
    inputs.deals = {Fix("2-year", 3.59, 24, 7.99, 30000.0), Fix("5-year", 4.29, 60, 7.99)};
    const std::int64_t target = MovedCostPennies(200000.0, 300, 4.29, 60, 0.0, 60, 0.0);
    EXPECT_GT(MovedCostPennies(200000.0, 300, 3.59, 24, 0.0, 60, 30000.0), target);

    const DealComparison result = ComparedDeals(inputs);
    ASSERT_EQ(result.nextDealBreakEvens.size(), 1u);
    EXPECT_FALSE(result.nextDealBreakEvens[0].rateHundredths.has_value());
    EXPECT_TRUE(HasNote(result, "Break-even for 2-year: none"));

    inputs.horizonMonths = 48; // the 5-year fix is the longer, but not past the horizon
    inputs.deals[1].initialMonths = 36;
    EXPECT_TRUE(ComparedDeals(inputs).nextDealBreakEvens.empty());
}

// The next deal moves a shorter fix at the month after it ends: its rate,
// its fee paid then, and a payment levelled over the months left.
TEST(DealComparison, AShorterFixMovesToTheNextDeal) {
    DealComparisonInputs inputs;
    inputs.amount = 200000.0;
    inputs.years = 25;
    inputs.horizonMonths = 60;
    inputs.deals = {Fix("2-year", 3.59, 24, 7.99, 999.0), Fix("5-year", 4.29, 60, 7.99)};
    const DealComparison reverting = ComparedDeals(inputs);
    inputs.next = NextDeal{4.5, 750.0};
    const DealComparison result = ComparedDeals(inputs);
    const DealOutcome& moved = result.outcomes[0];
    EXPECT_TRUE(moved.movedToNextDeal);
    EXPECT_FALSE(result.outcomes[1].movedToNextDeal);
    EXPECT_EQ(moved.months[24].annualRate, 4.5);
    EXPECT_EQ(moved.months[24].fees, 750.0);
    EXPECT_EQ(std::llround(moved.horizon.trueCost * 100.0),
              MovedCostPennies(200000.0, 300, 3.59, 24, 4.5, 60, 999.0 + 750.0));
    // The payment from month 25: the level payment of the balance over 276 months.
    EXPECT_EQ(Cents(moved.laterPayment),
              Cents(TextbookLevelPayment(moved.months[23].balance, 4.5, 276)));
    // The APRC stays that of the contract, at its reversion rate.
    EXPECT_EQ(*moved.aprc, *reverting.outcomes[0].aprc);
    EXPECT_EQ(DealComparisonRows(result)[0].values[0], "3.59% for 24 months, then 4.5%");
    // Bad next deals are refused, named.
    inputs.next = NextDeal{-100.0, 0.0};
    auto refused = CompareDeals(inputs);
    ASSERT_TRUE(std::holds_alternative<DealInputError>(refused));
    EXPECT_EQ(std::get<DealInputError>(refused).input, DealInput::NextRate);
    inputs.next = NextDeal{4.0, -1.0};
    refused = CompareDeals(inputs);
    ASSERT_TRUE(std::holds_alternative<DealInputError>(refused));
    EXPECT_EQ(std::get<DealInputError>(refused).problem, "Next deal, fee: must not be negative");
}

// Each refusal names its input; nothing is worked out.
TEST(DealComparison, RefusesImpossibleInputsNamingThem) {
    DealComparisonInputs good;
    good.amount = 100000.0;
    good.years = 25;
    good.deals = {Fix("fix", 4.0, 24, 7.0)};
    const auto with = [&good](void (*change)(DealComparisonInputs&)) {
        DealComparisonInputs inputs = good;
        change(inputs);
        return inputs;
    };
    const struct {
        DealComparisonInputs inputs;
        DealInput input;
        const char* message;
    } cases[] = {
        {with([](DealComparisonInputs& i) { i.amount = 0.0; }), DealInput::Amount,
         "Amount: must be more than 0"},
        {with([](DealComparisonInputs& i) { i.years = 0; }), DealInput::Years,
         "Years: must be at least 1 year"},
        {with([](DealComparisonInputs& i) { i.years = 101; }), DealInput::Years,
         "Years: must not be more than 100 for a mortgage deal"},
        {with([](DealComparisonInputs& i) { i.deals.clear(); }), DealInput::Deals,
         "Deals: at least one deal is needed"},
        {with([](DealComparisonInputs& i) { i.deals.assign(21, i.deals[0]); }), DealInput::Deals,
         "Deals: at most 20 deals are compared at once"},
        {with([](DealComparisonInputs& i) { i.horizonMonths = 301; }), DealInput::Horizon,
         "Horizon: must be between 1 and 300 months (the term)"},
        {with([](DealComparisonInputs& i) { i.deals[0].initialMonths = 301; }),
         DealInput::InitialMonths,
         "Deal 1 (fix), initial period: is longer than the term (300 months)"},
        {with([](DealComparisonInputs& i) { i.deals[0].productFee = -1.0; }), DealInput::ProductFee,
         "Deal 1 (fix), product fee: must not be negative"},
        {with([](DealComparisonInputs& i) { i.deals[0].reversionRate = -100.0; }),
         DealInput::ReversionRate, "Deal 1 (fix), reversion rate: must be more than -100"},
        {with([](DealComparisonInputs& i) {
             i.deals[0].earlyRepaymentCharges = {5.0, 101.0};
         }),
         DealInput::EarlyRepaymentCharge,
         "Deal 1 (fix), early repayment charge in year 2: must be between 0 and 100"},
        {with([](DealComparisonInputs& i) {
             i.current = CurrentDeal{4.0, 6, 7.0, -1.0};
         }),
         DealInput::ExitCharge, "Current deal, charge for leaving: must be between 0 and 100"},
        {with([](DealComparisonInputs& i) { i.overpayments.overpayment = -5.0; }),
         DealInput::Overpayments, "Overpayment: must not be negative"},
        {with([](DealComparisonInputs& i) { i.deals[0].name = "two\nlines"; }), DealInput::Name,
         "Deal 1, name: must not hold control characters"},
        {with([](DealComparisonInputs& i) {
             i.deals = {i.deals[0], Fix("other", 4.0, 24, 7.0), i.deals[0]};
         }),
         DealInput::Name, "Deal 3 (fix), name: is already the name of deal 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto outcome = CompareDeals(c.inputs);
        const auto* error = std::get_if<DealInputError>(&outcome);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->input, c.input);
        EXPECT_EQ(error->problem, c.message);
    }
    // Deals without a name are told apart by their numbers.
    DealComparisonInputs unnamed = good;
    unnamed.deals = {Fix("", 4.0, 24, 7.0), Fix("", 5.0, 24, 7.0)};
    EXPECT_TRUE(std::holds_alternative<DealComparison>(CompareDeals(unnamed)));
}

// The rows every output shows: the APRC labelled "APRC", the cheapest marked.
TEST(DealComparison, TheRowsNameEveryFigureForEveryDeal) {
    DealComparisonInputs inputs;
    inputs.amount = 125000.0;
    inputs.years = 25;
    inputs.horizonMonths = 60;
    inputs.deals = {Fix("A", 3.5, 24, 5.5, 999.0), Fix("B", 4.2, 60, 5.5)};
    const DealComparison result = ComparedDeals(inputs);
    const std::vector<DealRow> rows = DealComparisonRows(result);
    const DealRow* aprc = nullptr;
    for (const DealRow& row : rows) {
        ASSERT_EQ(row.values.size(), 2u) << row.label;
        if (row.label == "APRC") {
            aprc = &row;
        }
    }
    ASSERT_NE(aprc, nullptr);
    EXPECT_EQ(aprc->values, (std::vector<std::string>{"5.3%", "5.1%"}));
    EXPECT_EQ(DealColumnHeadings(result), (std::vector<std::string>{"A", "B (cheapest)"}));
    EXPECT_EQ(rows.back().label, "Cheapest over 60 months");
    EXPECT_EQ(rows.back().values, (std::vector<std::string>{"", "yes"}));
}

} // namespace
