// What a plan is compared with, and the figures shown beside it: the same
// loan with the same rate changes, interest-only part and rounding, without
// overpayments and lump sums; a rate change that keeps the contract's
// payment when overpayments shorten the term; the real last payment; the
// payment of each stretch.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "plan/repayment_plan.h"
#include "report/plan_comparison.h"
#include "report/plan_text.h"
#include "report/report_text.h"

namespace {

LoanTerms PoundLoan(double amount, std::int32_t years, double rate) {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = amount;
    terms.years = years;
    terms.annualRate = rate;
    terms.currency = "pound";
    return terms;
}

// --- An independent schedule, written from the rules ---

// A monthly loan paid in full double precision: level payments by the closed
// form, interest balance x rate / 12, overpayments after the payment. When
// overpayments shorten the term, a rate change takes over the payment the
// same loan without overpayments has from that period; a change to the rate
// in force changes nothing.
struct ReferenceRow {
    double payment;
    double interest;
    double overpayment;
    double balance;
};

struct Reference {
    std::vector<ReferenceRow> rows;
    std::map<int, double> paymentFrom; // the payment a rate change set
    double totalInterest = 0.0;
};

Reference Simulate(double amount, int periods, double rate, const std::map<int, double>& changes,
                   double overpay, const std::map<int, double>& lumps, const Reference* contract) {
    Reference out;
    double balance = amount;
    double payment = TextbookLevelPayment(balance, rate, periods);
    for (int i = 1; i <= periods && balance > 0.0; ++i) {
        const auto change = changes.find(i);
        if (change != changes.end() && change->second != rate) {
            rate = change->second;
            payment = contract != nullptr ? contract->paymentFrom.at(i)
                                          : TextbookLevelPayment(balance, rate, periods - i + 1);
            out.paymentFrom[i] = payment;
        }
        const double interest = balance * rate / 1200.0;
        double paid = payment;
        if (i == periods || payment - interest >= balance) {
            paid = balance + interest;
        }
        balance -= paid - interest;
        double extra = overpay + (lumps.count(i) != 0 ? lumps.at(i) : 0.0);
        extra = std::min(extra, balance);
        balance -= extra;
        if (balance < 1e-9) {
            balance = 0.0;
        }
        out.rows.push_back({paid, interest, extra, balance});
        out.totalInterest += interest;
    }
    return out;
}

// The borrower of the example: 200,000 over 25 years at 4.5 %, 200 a month
// overpaid, 10,000 paid off in month 24, the 2-year fix ending at 6 %.
TEST(PlanComparison, TheExamplePlanMatchesASchedulePaidByHand) {
    const LoanTerms terms = PoundLoan(200000.0, 25, 4.5);
    PlanExtras extras;
    extras.overpayment = 200.0;
    extras.lumpSums = {{24, 10000.0}};
    extras.rateChanges = {{25, 6.0}};
    const RepaymentPlan result = ComputedPlan(terms, extras, ComparisonRows::Keep);

    const std::map<int, double> changes = {{25, 6.0}};
    const Reference without = Simulate(200000.0, 300, 4.5, changes, 0.0, {}, nullptr);
    const Reference with = Simulate(200000.0, 300, 4.5, changes, 200.0, {{24, 10000.0}}, &without);

    const auto same = [](const std::vector<PlanRow>& rows, const Reference& reference) {
        ASSERT_EQ(rows.size(), reference.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(Cents(rows[i].payment), Cents(reference.rows[i].payment));
            EXPECT_EQ(Cents(rows[i].interest), Cents(reference.rows[i].interest));
            EXPECT_EQ(Cents(rows[i].overpayment), Cents(reference.rows[i].overpayment));
            EXPECT_EQ(Cents(rows[i].balance), Cents(reference.rows[i].balance));
        }
    };
    same(result.plan.rows, with);
    same(result.comparison.rows, without);
    // From period 25 the plan pays what the contract asks: 1,277.06, not the
    // level payment of its own, lower balance.
    EXPECT_EQ(Cents(result.plan.rows[24].payment), Cents(without.paymentFrom.at(25)));
    EXPECT_EQ(Cents(without.paymentFrom.at(25)), "1277.06");

    const std::vector<ComparisonLine> lines = PlanComparisonLines(result);
    const std::vector<ComparisonLine> expected = {
        {"Payment", kPound + "1,111.66, then " + kPound + "1,277.06 from period 25",
         kPound + "1,111.66, then " + kPound + "1,277.06 from period 25"},
        {"Last payment",
         FormatMoney(with.rows.back().payment, kPound) + " in period " +
             std::to_string(with.rows.size()),
         FormatMoney(without.rows.back().payment, kPound) + " in period 300"},
        {"Time to repay", PeriodSpanText(static_cast<std::int32_t>(with.rows.size()), Monthly),
         "25 years"},
        {"Total paid", FormatMoney(200000.0 + with.totalInterest, kPound),
         FormatMoney(200000.0 + without.totalInterest, kPound)},
        {"Total interest", FormatMoney(with.totalInterest, kPound),
         FormatMoney(without.totalInterest, kPound)},
        {"Interest saved", FormatMoney(without.totalInterest - with.totalInterest, kPound), ""},
        {"Time saved", PeriodSpanText(300 - static_cast<std::int32_t>(with.rows.size()), Monthly),
         ""},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, expected[i].label);
        EXPECT_EQ(lines[i].plan, expected[i].plan) << lines[i].label;
        EXPECT_EQ(lines[i].withoutOverpaying, expected[i].withoutOverpaying) << lines[i].label;
    }
}

// The comparison is the same loan without overpayments and lump sums, and
// nothing else taken away: a rate rise, an interest-only part or whole
// pennies alone save nothing.
TEST(PlanComparison, OnlyOverpaymentsAndLumpSumsAreLeftOut) {
    const LoanTerms terms = PoundLoan(200000.0, 25, 4.5);
    PlanExtras rateRise;
    rateRise.rateChanges = {{25, 6.0}};
    PlanExtras interestOnly;
    interestOnly.interestOnly = 50000.0;
    PlanExtras pennies;
    pennies.wholePennies = true;
    pennies.rateChanges = {{61, 3.25}};
    for (const PlanExtras& extras : {rateRise, interestOnly, pennies}) {
        const RepaymentPlan result = ComputedPlan(terms, extras, ComparisonRows::Keep);
        EXPECT_EQ(result.InterestSaved(), 0.0);
        EXPECT_EQ(result.PeriodsSaved(), 0);
        ASSERT_EQ(result.comparison.rows.size(), result.plan.rows.size());
        for (std::size_t i = 0; i < result.plan.rows.size(); ++i) {
            ASSERT_EQ(result.comparison.rows[i].balance, result.plan.rows[i].balance) << i;
        }
        const std::vector<ComparisonLine> lines = PlanComparisonLines(result);
        EXPECT_EQ(lines[5].plan, kPound + "0.00");
        EXPECT_EQ(lines[6].plan, "0 months");
    }

    // With overpayments, the comparison keeps the rate change and the
    // interest-only part: it is the plan run again without the overpayments.
    PlanExtras both = rateRise;
    both.interestOnly = 50000.0;
    both.wholePennies = true;
    PlanExtras overpaying = both;
    overpaying.overpayment = 150.0;
    overpaying.lumpSums = {{12, 2500.0}, {30, 1000.0}};
    const RepaymentPlan withOverpaying = ComputedPlan(terms, overpaying, ComparisonRows::Keep);
    const RepaymentPlan alone = ComputedPlan(terms, both);
    EXPECT_EQ(withOverpaying.withoutOverpayments.totalInterest, alone.plan.totalInterest);
    EXPECT_EQ(withOverpaying.withoutOverpayments.periodsPaid, alone.PeriodsPaid());
    EXPECT_EQ(withOverpaying.comparison.rows.back().payment, alone.plan.rows.back().payment);
    EXPECT_EQ(withOverpaying.withoutOverpayments.lastPayment.payment,
              alone.plan.rows.back().payment);
}

// A thinned comparison, for a chart, is the whole comparison's rows at every
// k-th period and at its last, never more than the number it promises.
TEST(PlanComparison, AThinnedComparisonIsEveryKthRowAndTheLast) {
    LoanTerms terms = PoundLoan(200000.0, 400, 4.5);
    terms.periodicity = Weekly; // 20,800 periods: every third, the last not among them
    PlanExtras overpaying;
    overpaying.overpayment = 25.0;
    overpaying.lumpSums = {{100, 5000.0}};
    const struct {
        const char* name;
        LoanTerms terms;
        PlanExtras extras;
    } cases[] = {
        {"without overpayments", terms, {}},
        {"with overpayments", terms, overpaying},
        {"short", PoundLoan(1000.0, 2, 5.0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RepaymentPlan whole = ComputedPlan(c.terms, c.extras, ComparisonRows::Keep);
        const RepaymentPlan thinned = ComputedPlan(c.terms, c.extras, ComparisonRows::Thinned);
        const std::vector<PlanRow>& all = whole.comparison.rows;
        const std::vector<PlanRow>& some = thinned.comparison.rows;
        ASSERT_FALSE(all.empty());
        const std::size_t every =
            (all.size() + kThinnedComparisonRows - 1) / kThinnedComparisonRows;
        std::vector<std::size_t> expected;
        for (std::size_t i = every - 1; i < all.size(); i += every) {
            expected.push_back(i);
        }
        if (expected.back() != all.size() - 1) {
            expected.push_back(all.size() - 1);
        }
        ASSERT_EQ(some.size(), expected.size());
        EXPECT_LE(some.size(), static_cast<std::size_t>(kThinnedComparisonRows) + 1);
        for (std::size_t i = 0; i < some.size(); ++i) {
            const PlanRow& want = all[expected[i]];
            ASSERT_EQ(some[i].period, want.period) << i;
            EXPECT_EQ(some[i].balance, want.balance) << i;
            EXPECT_EQ(some[i].payment, want.payment) << i;
            EXPECT_EQ(some[i].interest, want.interest) << i;
        }
        EXPECT_EQ(thinned.comparison.totalInterest, whole.comparison.totalInterest);
        EXPECT_EQ(thinned.plan.rows.size(), whole.plan.rows.size());
    }
}

// The last payment is the last period's, and the payment of each stretch is
// named where the regular payment changes.
TEST(PlanComparison, LastPaymentAndStretchesAreTheSchedulesOwn) {
    // An interest-only part repaid in the last period.
    PlanExtras interestOnly;
    interestOnly.interestOnly = 32000.0;
    const RepaymentPlan io = ComputedPlan(PoundLoan(60000.0, 25, 4.5), interestOnly);
    const PlanRow& last = io.plan.rows.back();
    EXPECT_EQ(last.period, 300);
    EXPECT_GT(last.payment, 32000.0);
    EXPECT_EQ(PlanComparisonLines(io)[1].plan,
              FormatMoney(last.payment, kPound) + " in period 300");
    EXPECT_EQ(PlanComparisonLines(io)[0].plan, FormatMoney(io.plan.rows.front().payment, kPound));

    // Overpayments end the loan early with a smaller payment.
    PlanExtras overpay;
    overpay.overpayment = 200.0;
    const RepaymentPlan early = ComputedPlan(PoundLoan(200000.0, 25, 4.5), overpay);
    EXPECT_EQ(early.figures.lastPayment.period, early.PeriodsPaid());
    EXPECT_EQ(early.figures.lastPayment.payment, early.plan.rows.back().payment);
    EXPECT_LT(early.figures.lastPayment.payment, early.plan.payment);
    ASSERT_EQ(early.figures.payments.size(), 1u); // one payment until the last

    // Two rate changes give three stretches, each named with its period.
    PlanExtras changes;
    changes.rateChanges = {{61, 6.0}, {25, 5.5}};
    const RepaymentPlan three = ComputedPlan(PoundLoan(200000.0, 25, 4.5), changes);
    ASSERT_EQ(three.figures.payments.size(), 3u);
    EXPECT_EQ(PlanComparisonLines(three)[0].plan,
              FormatMoney(three.plan.rows[0].payment, kPound) + ", then " +
                  FormatMoney(three.plan.rows[24].payment, kPound) + " from period 25, then " +
                  FormatMoney(three.plan.rows[60].payment, kPound) + " from period 61");
    EXPECT_EQ(three.figures.payments[2].annualRate, 6.0);
}

// A change to the rate already in force changes nothing, in both modes,
// with and without whole pennies.
TEST(PlanComparison, ARateChangeToTheSameRateChangesNothing) {
    for (const OverpaymentMode mode :
         {OverpaymentMode::ShortenTerm, OverpaymentMode::LowerPayment}) {
        for (const bool pennies : {false, true}) {
            SCOPED_TRACE(testing::Message() << (pennies ? "pennies " : "") << int(mode));
            PlanExtras plain;
            plain.overpayment = 200.0;
            plain.lumpSums = {{24, 10000.0}};
            plain.mode = mode;
            plain.wholePennies = pennies;
            PlanExtras same = plain;
            same.rateChanges = {{25, 4.5}, {100, 4.5}};
            const RepaymentPlan a = ComputedPlan(PoundLoan(200000.0, 25, 4.5), plain);
            const RepaymentPlan b = ComputedPlan(PoundLoan(200000.0, 25, 4.5), same);
            ASSERT_EQ(a.plan.rows.size(), b.plan.rows.size());
            for (std::size_t i = 0; i < a.plan.rows.size(); ++i) {
                ASSERT_EQ(a.plan.rows[i].payment, b.plan.rows[i].payment) << i;
                ASSERT_EQ(a.plan.rows[i].balance, b.plan.rows[i].balance) << i;
            }
            EXPECT_EQ(a.InterestSaved(), b.InterestSaved());
        }
    }
}

// Lowering the payment recomputes it on the balance over the periods left of
// the term, at a rate change as after an overpayment: the end date is kept.
TEST(PlanComparison, LowerPaymentKeepsTheEndDateThroughARateChange) {
    PlanExtras extras;
    extras.lumpSums = {{24, 10000.0}};
    extras.rateChanges = {{25, 6.0}};
    extras.mode = OverpaymentMode::LowerPayment;
    const RepaymentPlan result = ComputedPlan(PoundLoan(200000.0, 25, 4.5), extras);
    ASSERT_EQ(result.PeriodsPaid(), 300);
    const double balance = result.plan.rows[23].balance;
    EXPECT_EQ(Cents(result.plan.rows[24].payment), Cents(TextbookLevelPayment(balance, 6.0, 276)));
    EXPECT_EQ(result.PeriodsSaved(), 0);
    EXPECT_GT(result.InterestSaved(), 0.0);
}

} // namespace
