// The plan engine: the reports' schedule reproduced with no extras, the
// invariants of every plan, two plans worked out by hand, and each refusal.

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/annuity.h"
#include "calc/financing.h"
#include "calc/payment_result.h"
#include "engine_answers.h"
#include "plan/repayment_plan.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/report_text.h"
#include "same_bits.h"
#include "test_terms.h"

namespace {

bool WholePennies(double amount) {
    return amount == std::round(amount * 100.0) / 100.0;
}

// pennies x numerator / denominator, to the nearest penny, halves away from zero,
// in integers.
long long ExactPennyInterest(long long pennies, long long numerator, long long denominator) {
    __extension__ const __int128 product = static_cast<__int128>(pennies) * numerator;
    __extension__ __int128 quotient = product / denominator;
    __extension__ const __int128 remainder = product % denominator;
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator) {
        quotient += product < 0 ? -1 : 1;
    }
    return static_cast<long long>(quotient);
}

// Loans of every periodicity and of both kinds, with rates from 0 to 15 %
// (a few negative), amounts with pennies and terms up to 40 years.
std::vector<LoanTerms> GeneratedLoans(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pennies(100'000, 200'000'000);
    std::uniform_int_distribution<int> years(1, 40);
    std::uniform_int_distribution<int> rateHundredths(-50, 1500);
    std::uniform_int_distribution<int> periodicity(0, kPayPeriodicityCount - 1);
    std::uniform_int_distribution<int> down(0, 60);
    std::vector<LoanTerms> loans;
    for (int i = 0; i < count; ++i) {
        LoanTerms terms;
        if (i % 4 == 3) {
            terms = DefaultMortgageTerms();
            terms.percentDown = down(random) / 2.0;
        } else {
            terms = DefaultLoanTerms();
            terms.periodicity = static_cast<PayPeriodicity>(periodicity(random));
        }
        terms.amount = pennies(random) / 100.0;
        terms.years = years(random);
        const int rate = rateHundredths(random);
        terms.annualRate = i % 10 == 0 ? 0.0 : rate / 100.0;
        loans.push_back(terms);
    }
    return loans;
}

// With no extras and whole pennies off the plan is the reports' schedule:
// the payment to the bit, every row to the cent (all but the last to the bit;
// the last settles the balance exactly, where the reports leave a trace).
TEST(RepaymentPlan, WithoutExtrasIsTheReportsScheduleToTheCent) {
    for (const LoanTerms& terms : GeneratedLoans(300, 20240611)) {
        SCOPED_TRACE(testing::Message() << "amount " << terms.amount << ", " << terms.years
                                        << " years at " << terms.annualRate << " %, periodicity "
                                        << terms.periodicity << ", down " << terms.percentDown);
        const std::unique_ptr<CPaymentCalculator> calculator = NewCalculator(terms);
        const CSharedRef reportResult = calculator->Calculate();
        const LoanPlan agreed = ComputeAgreedPlan(terms);
        const RepaymentPlan plan = ComputedPlan(terms, PlanExtras{});

        ASSERT_TRUE(SameBits(plan.plan.payment, reportResult->m_dPayment));
        ASSERT_TRUE(SameBits(plan.plan.amountFinanced, reportResult->m_dAmountFinanced));
        ASSERT_EQ(plan.plan.rows.size(), agreed.rows.size());
        ASSERT_EQ(plan.PeriodsPaid(), plan.termPeriods);
        for (std::size_t i = 0; i < agreed.rows.size(); ++i) {
            const PlanRow& mine = plan.plan.rows[i];
            const PlanRow& theirs = agreed.rows[i];
            SCOPED_TRACE(testing::Message() << "period " << theirs.period);
            ASSERT_EQ(mine.period, theirs.period);
            EXPECT_EQ(mine.annualRate, theirs.annualRate);
            EXPECT_EQ(mine.overpayment, 0.0);
            if (i + 1 < agreed.rows.size()) {
                ASSERT_TRUE(SameBits(mine.payment, theirs.payment));
                ASSERT_TRUE(SameBits(mine.interest, theirs.interest));
                ASSERT_TRUE(SameBits(mine.principal, theirs.principal));
                ASSERT_TRUE(SameBits(mine.balance, theirs.balance));
            } else {
                EXPECT_EQ(FormatFixed2(mine.payment), FormatFixed2(theirs.payment));
                EXPECT_EQ(FormatFixed2(mine.interest), FormatFixed2(theirs.interest));
                EXPECT_EQ(FormatFixed2(mine.principal), FormatFixed2(theirs.principal));
                EXPECT_EQ(FormatFixed2(mine.balance), FormatFixed2(std::fabs(theirs.balance)));
                EXPECT_EQ(mine.balance, 0.0);
            }
        }
        EXPECT_EQ(FormatFixed2(plan.plan.totalInterest), FormatFixed2(agreed.totalInterest));
        EXPECT_EQ(plan.PeriodsSaved(), 0);
        EXPECT_EQ(plan.InterestSaved(), 0.0);
        EXPECT_FALSE(plan.balanceGrows);
    }
}

// Random extras of every kind on generated loans.
PlanExtras GeneratedExtras(const LoanTerms& terms, std::mt19937& random) {
    const std::int32_t periods = terms.years * PeriodsPerYear(terms.periodicity);
    const double financed = FinancingOf(terms).amountFinanced;
    std::uniform_int_distribution<int> period(1, periods);
    std::uniform_int_distribution<int> choice(0, 3);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    PlanExtras extras;
    if (choice(random) != 0) {
        extras.overpayment = std::round(financed * share(random) * 2.0) / double(periods);
        extras.overpaymentFrom = period(random);
        if (choice(random) == 0) {
            extras.overpaymentTo =
                std::uniform_int_distribution<int>(extras.overpaymentFrom, periods)(random);
        }
    }
    for (int i = choice(random); i > 0; --i) {
        extras.lumpSums.push_back(
            {period(random), std::round(financed * share(random) * 30.0) / 100.0});
    }
    for (int i = choice(random); i > 0; --i) {
        const std::int32_t at = period(random);
        bool taken = false;
        for (const RateChange& change : extras.rateChanges) {
            taken = taken || change.period == at;
        }
        if (!taken) {
            extras.rateChanges.push_back({at, std::round(share(random) * 1200.0) / 100.0});
        }
    }
    if (choice(random) == 0) {
        extras.interestOnly =
            choice(random) == 0 ? financed : std::round(financed * share(random) * 100.0) / 100.0;
    }
    extras.mode = choice(random) < 2 ? OverpaymentMode::ShortenTerm : OverpaymentMode::LowerPayment;
    extras.wholePennies = choice(random) < 2;
    if (choice(random) == 0) {
        extras.allowancePercent = 10.0;
    }
    return extras;
}

// Whatever the extras: what is repaid is what was lent, the balance never goes
// below zero and ends at zero, each interest is the balance before it at the
// row's rate, each payment is interest plus principal, and with whole pennies
// every figure is a whole number of pennies.
TEST(RepaymentPlan, InvariantsHoldForGeneratedPlans) {
    std::mt19937 random(77);
    std::vector<LoanTerms> loans = GeneratedLoans(300, 4242);
    for (LoanTerms& terms : loans) {
        terms.annualRate = std::fabs(terms.annualRate);
        const PlanExtras extras = GeneratedExtras(terms, random);
        SCOPED_TRACE(testing::Message()
                     << "amount " << terms.amount << ", " << terms.years << " years at "
                     << terms.annualRate << " %, periodicity " << terms.periodicity << ", overpay "
                     << extras.overpayment << " from " << extras.overpaymentFrom << ", lumps "
                     << extras.lumpSums.size() << ", rate changes " << extras.rateChanges.size()
                     << ", interest-only " << extras.interestOnly
                     << (extras.wholePennies ? ", pennies" : "")
                     << (extras.mode == OverpaymentMode::LowerPayment ? ", lower" : ", shorten"));
        const RepaymentPlan result = ComputedPlan(terms, extras);
        const LoanPlan& plan = result.plan;
        const std::int32_t perYear = plan.PeriodsPerYear();
        ASSERT_FALSE(plan.rows.empty());
        ASSERT_LE(result.PeriodsPaid(), result.termPeriods);

        double previous = plan.amountFinanced;
        double repaidPennies = 0.0;
        double repaid = 0.0;
        for (std::size_t i = 0; i < plan.rows.size(); ++i) {
            const PlanRow& row = plan.rows[i];
            SCOPED_TRACE(testing::Message() << "period " << row.period);
            ASSERT_EQ(row.period, static_cast<std::int32_t>(i) + 1);
            ASSERT_GE(row.balance, 0.0);
            ASSERT_GE(row.overpayment, 0.0);
            const double expectedInterest = previous * PeriodicRate(row.annualRate, perYear);
            ASSERT_LE(std::fabs(row.interest - expectedInterest),
                      0.005 + 1e-9 * std::fabs(expectedInterest));
            ASSERT_LE(std::fabs(row.payment - (row.interest + row.principal)), 0.005);
            if (extras.wholePennies) {
                ASSERT_TRUE(WholePennies(row.payment)) << row.payment;
                ASSERT_TRUE(WholePennies(row.interest)) << row.interest;
                ASSERT_TRUE(WholePennies(row.principal)) << row.principal;
                ASSERT_TRUE(WholePennies(row.overpayment)) << row.overpayment;
                ASSERT_TRUE(WholePennies(row.balance)) << row.balance;
                // The generated rates are whole hundredths of a percent: the
                // exact interest is pennies x hundredths / (10,000 x periods a year).
                ASSERT_EQ(std::llround(row.interest * 100.0),
                          ExactPennyInterest(std::llround(previous * 100.0),
                                             std::llround(row.annualRate * 100.0),
                                             10000 * perYear));
                repaidPennies +=
                    std::round(row.principal * 100.0) + std::round(row.overpayment * 100.0);
            }
            repaid += row.principal + row.overpayment;
            previous = row.balance;
        }
        EXPECT_EQ(plan.rows.back().balance, 0.0);
        if (extras.wholePennies) {
            EXPECT_EQ(repaidPennies, std::round(plan.amountFinanced * 100.0));
        } else {
            EXPECT_LE(std::fabs(repaid - plan.amountFinanced), 0.005);
        }
        EXPECT_LE(std::fabs(plan.totalPrincipal + plan.totalOverpayment - plan.amountFinanced),
                  0.005);
        EXPECT_LE(result.PeriodsPaid(), result.withoutOverpayments.periodsPaid);
        EXPECT_GE(result.InterestSaved(), -0.005);
        EXPECT_FALSE(result.balanceGrows);
        if (extras.mode == OverpaymentMode::LowerPayment && !extras.wholePennies &&
            plan.rows.back().overpayment == 0.0) {
            EXPECT_EQ(result.PeriodsPaid(), result.termPeriods); // the end date is kept
        }
    }
}

// Worked by hand: 1,000 over 3 years, paid annually at 10 %, whole pennies,
// 200 overpaid every year, overpayment allowance 10 %.
//   r = 10 x 0.01 / 1 = 0.1; annuity factor = 1/1.1 + 1/1.21 + 1/1.331
//     = 0.909091 + 0.826446 + 0.751315 = 2.486852
//   payment = 1,000 / 2.486852 = 402.1148, rounded up to 402.12
//   year 1: interest 1,000 x 0.1 = 100.00; principal 402.12 - 100.00 = 302.12;
//           overpaid 200; balance 1,000 - 302.12 - 200 = 497.88
//   year 2: interest 497.88 x 0.1 = 49.788 -> 49.79; principal 402.12 - 49.79 = 352.33;
//           left 497.88 - 352.33 = 145.55, so only 145.55 of the 200 is taken; balance 0
//   paid in 2 of 3 years; interest 100.00 + 49.79 = 149.79; total paid 1,149.79
//   without overpaying: year 2 balance 697.88 -> interest 69.79, principal 332.33,
//     balance 365.55; year 3 interest 36.555 -> 36.56 (half away from zero), payment
//     365.55 + 36.56 = 402.11; interest 100.00 + 69.79 + 36.56 = 206.35
//   saved 206.35 - 149.79 = 56.56 and 1 period
//   allowance: year 1 10 % of 1,000 = 100.00 < 200 overpaid; year 2 10 % of 497.88
//     = 49.788 -> 49.79 < 145.55 overpaid
TEST(RepaymentPlan, WorkedExampleWholePenniesShortenTheTerm) {
    PlanExtras extras;
    extras.overpayment = 200.0;
    extras.wholePennies = true;
    extras.allowancePercent = 10.0;
    const RepaymentPlan result = ComputedPlan(Loan(1000.0, 3, 10.0, Annual), extras);
    const LoanPlan& plan = result.plan;

    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_EQ(plan.payment, 402.12);
    const PlanRow expected[] = {
        {1, 10.0, 402.12, 100.00, 302.12, 200.00, 497.88},
        {2, 10.0, 402.12, 49.79, 352.33, 145.55, 0.0},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(plan.rows[i].period, expected[i].period);
        EXPECT_EQ(plan.rows[i].payment, expected[i].payment);
        EXPECT_EQ(plan.rows[i].interest, expected[i].interest);
        EXPECT_EQ(plan.rows[i].principal, expected[i].principal);
        EXPECT_EQ(plan.rows[i].overpayment, expected[i].overpayment);
        EXPECT_EQ(plan.rows[i].balance, expected[i].balance);
    }
    EXPECT_EQ(plan.totalInterest, 149.79);
    EXPECT_EQ(plan.TotalPaid(), 1149.79);
    EXPECT_EQ(result.withoutOverpayments.periodsPaid, 3);
    EXPECT_EQ(result.withoutOverpayments.totalInterest, 206.35);
    EXPECT_EQ(FormatFixed2(result.InterestSaved()), "56.56");
    EXPECT_EQ(result.PeriodsSaved(), 1);

    ASSERT_EQ(result.allowanceExcesses.size(), 2u);
    EXPECT_EQ(result.allowanceExcesses[0].year, 1);
    EXPECT_EQ(result.allowanceExcesses[0].allowance, 100.0);
    EXPECT_EQ(result.allowanceExcesses[0].overpaid, 200.0);
    EXPECT_EQ(result.allowanceExcesses[1].year, 2);
    EXPECT_EQ(result.allowanceExcesses[1].startBalance, 497.88);
    EXPECT_EQ(result.allowanceExcesses[1].allowance, 49.79);
    EXPECT_EQ(result.allowanceExcesses[1].overpaid, 145.55);

    // Checked over the first year only, as while a one-year fix lasts.
    extras.allowanceYears = 1;
    const RepaymentPlan fixed = ComputedPlan(Loan(1000.0, 3, 10.0, Annual), extras);
    ASSERT_EQ(fixed.allowanceExcesses.size(), 1u);
    EXPECT_EQ(fixed.allowanceExcesses[0].year, 1);
    extras.allowanceYears = 40; // beyond the term: every year
    EXPECT_EQ(ComputedPlan(Loan(1000.0, 3, 10.0, Annual), extras).allowanceExcesses.size(), 2u);
}

// Worked by hand: 1,200 over 1 year, paid quarterly at 0 %, 400 of it
// interest-only, a lump sum of 100 in period 2, the rate 8 % from period 3,
// the payment lowered after an overpayment.
//   repayment part 800 over 4 periods at 0 %: payment 800 / 4 = 200
//   period 1: interest 0; principal 200; balance 600 + 400 = 1,000
//   period 2: principal 200; repayment part 400, less the lump sum: 300;
//             payment lowered to 300 / 2 periods left = 150; balance 700
//   period 3: r = 8 x 0.01 / 4 = 0.02; payment for 300 over 2 periods:
//             300 / (1/1.02 + 1/1.0404) = 300 x 1.0404 / 2.02 = 154.514851...
//             interest 700 x 0.02 = 14 (8 of it on the interest-only 400);
//             payment 154.514851 + 8 = 162.514851; principal 154.514851 - 6 = 148.514851;
//             balance 700 - 148.514851 = 551.485149
//   period 4: interest 551.485149 x 0.02 = 11.029703; the balance is paid whole:
//             payment 562.514851, principal 551.485149, balance 0
//   interest 14 + 11.029703 = 25.029703; paid 1,200 + 25.029703
//   without the lump sum: period 3 payment 400 x 1.0404 / 2.02 = 206.019802 + 8;
//     interest 16, balance 601.980198; period 4 interest 12.039604;
//     interest 28.039604, so 3.009901 saved and no period
TEST(RepaymentPlan, WorkedExampleInterestOnlyRateChangeLowerPayment) {
    PlanExtras extras;
    extras.interestOnly = 400.0;
    extras.lumpSums = {{2, 100.0}};
    extras.rateChanges = {{3, 8.0}};
    extras.mode = OverpaymentMode::LowerPayment;
    const RepaymentPlan result = ComputedPlan(Loan(1200.0, 1, 0.0, Quarterly), extras);
    const LoanPlan& plan = result.plan;

    ASSERT_EQ(plan.rows.size(), 4u);
    EXPECT_EQ(plan.payment, 200.0);
    const double level = 300.0 * 1.0404 / 2.02;
    const PlanRow expected[] = {
        {1, 0.0, 200.0, 0.0, 200.0, 0.0, 1000.0},
        {2, 0.0, 200.0, 0.0, 200.0, 100.0, 700.0},
        {3, 8.0, level + 8.0, 14.0, level - 6.0, 0.0, 700.0 - (level - 6.0)},
        {4, 8.0, (700.0 - (level - 6.0)) * 1.02, (700.0 - (level - 6.0)) * 0.02,
         700.0 - (level - 6.0), 0.0, 0.0},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(plan.rows[i].annualRate, expected[i].annualRate);
        EXPECT_NEAR(plan.rows[i].payment, expected[i].payment, 1e-9);
        EXPECT_NEAR(plan.rows[i].interest, expected[i].interest, 1e-9);
        EXPECT_NEAR(plan.rows[i].principal, expected[i].principal, 1e-9);
        EXPECT_NEAR(plan.rows[i].overpayment, expected[i].overpayment, 1e-9);
        EXPECT_NEAR(plan.rows[i].balance, expected[i].balance, 1e-9);
    }
    EXPECT_NEAR(plan.rows[2].payment, 162.514851, 1e-6);
    EXPECT_NEAR(plan.rows[3].interest, 11.029703, 1e-6);
    EXPECT_NEAR(plan.totalInterest, 25.029703, 1e-6);
    EXPECT_NEAR(plan.TotalPaid(), 1225.029703, 1e-6);
    EXPECT_NEAR(result.withoutOverpayments.totalInterest, 28.039604, 1e-6);
    EXPECT_NEAR(result.InterestSaved(), 3.009901, 1e-6);
    EXPECT_EQ(result.PeriodsSaved(), 0);
    EXPECT_EQ(plan.rows[3].balance, 0.0);
}

// The interest-only part pays only its interest until the last period, and
// overpayments reach it once the repayment part is cleared.
TEST(RepaymentPlan, InterestOnlyPartIsRepaidAtTheEndOrByOverpayments) {
    PlanExtras allInterestOnly;
    allInterestOnly.interestOnly = 12000.0;
    const RepaymentPlan whole = ComputedPlan(Loan(12000.0, 2, 6.0, Monthly), allInterestOnly);
    ASSERT_EQ(whole.plan.rows.size(), 24u);
    for (std::size_t i = 0; i + 1 < 24; ++i) {
        EXPECT_NEAR(whole.plan.rows[i].payment, 60.0, 1e-9); // 12,000 x 0.06 / 12
        EXPECT_EQ(whole.plan.rows[i].principal, 0.0);
        EXPECT_EQ(whole.plan.rows[i].balance, 12000.0);
    }
    EXPECT_NEAR(whole.plan.rows[23].payment, 12060.0, 1e-9);
    EXPECT_EQ(whole.plan.rows[23].balance, 0.0);

    PlanExtras clearing = allInterestOnly;
    clearing.interestOnly = 6000.0;
    clearing.lumpSums = {{1, 7000.0}}; // clears the repayment part and 1,000 of the other
    const RepaymentPlan cleared = ComputedPlan(Loan(12000.0, 2, 6.0, Monthly), clearing);
    const std::vector<PlanRow>& rows = cleared.plan.rows;
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].overpayment, 7000.0);
    EXPECT_NEAR(rows[0].balance, 12000.0 - rows[0].principal - 7000.0, 1e-9);
    const double left = rows[0].balance; // interest-only from here on
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows[i].principal, 0.0);
        EXPECT_NEAR(rows[i].payment, left * 0.005, 1e-9);
        EXPECT_EQ(rows[i].balance, left);
    }
    EXPECT_NEAR(rows[23].payment, left * 1.005, 1e-9);
}

struct RefusalCase {
    const char* what;
    LoanTerms terms;
    PlanExtras extras;
    PlanInput input;
    std::size_t index;
    const char* message;
};

LoanTerms Mortgage(double price, double down) {
    LoanTerms terms = DefaultMortgageTerms();
    terms.amount = price;
    terms.percentDown = down;
    return terms;
}

PlanExtras With(void (*change)(PlanExtras&)) {
    PlanExtras extras;
    change(extras);
    return extras;
}

// Each refusal names its input and says what is wrong; nothing is computed.
TEST(RepaymentPlan, RefusesImpossibleInputsNamingThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const LoanTerms loan = Loan(10000.0, 10, 5.0, Monthly); // 120 periods
    const RefusalCase cases[] = {
        {"amount not finite",
         Loan(inf, 10, 5.0, Monthly),
         {},
         PlanInput::Amount,
         0,
         "Loan amount: is not a finite number"},
        {"amount zero",
         Loan(0.0, 10, 5.0, Monthly),
         {},
         PlanInput::Amount,
         0,
         "Loan amount: must be more than 0"},
        {"negative price",
         Mortgage(-5.0, 10.0),
         {},
         PlanInput::Amount,
         0,
         "Sale price: must be more than 0"},
        {"all down",
         Mortgage(100000.0, 100.0),
         {},
         PlanInput::PercentDown,
         0,
         "Percentage down: must be at least 0 and less than 100"},
        {"down NaN",
         Mortgage(100000.0, std::nan("")),
         {},
         PlanInput::PercentDown,
         0,
         "Percentage down: is not a finite number"},
        {"no years",
         Loan(10000.0, 0, 5.0, Monthly),
         {},
         PlanInput::Years,
         0,
         "Years: must be at least 1 year"},
        {"too many periods",
         Loan(10000.0, 80000, 5.0, Weekly),
         {},
         PlanInput::Years,
         0,
         "Years: gives more than 4000000 payment periods"},
        {"32-bit overflow",
         Loan(10000.0, 2'000'000'000, 5.0, Weekly),
         {},
         PlanInput::Years,
         0,
         "Years: gives more than 4000000 payment periods"},
        {"bad periodicity",
         Loan(10000.0, 10, 5.0, static_cast<PayPeriodicity>(9)),
         {},
         PlanInput::Periodicity,
         0,
         "Periodicity: is not a periodicity"},
        {"rate -100",
         Loan(10000.0, 10, -100.0, Monthly),
         {},
         PlanInput::Rate,
         0,
         "Annual rate: must be more than -100"},
        {"rate NaN",
         Loan(10000.0, 10, std::nan(""), Monthly),
         {},
         PlanInput::Rate,
         0,
         "Annual rate: is not a finite number"},
        {"negative overpayment", loan, With([](PlanExtras& e) { e.overpayment = -1.0; }),
         PlanInput::Overpayment, 0, "Overpayment: must not be negative"},
        {"overpayment infinite", loan, With([](PlanExtras& e) { e.overpayment = HUGE_VAL; }),
         PlanInput::Overpayment, 0, "Overpayment: is not a finite number"},
        {"from 0", loan, With([](PlanExtras& e) { e.overpaymentFrom = 0; }),
         PlanInput::OverpaymentFrom, 0,
         "Overpayment from period: period 0 is outside the term (periods 1 to 120)"},
        {"to beyond the term", loan, With([](PlanExtras& e) { e.overpaymentTo = 121; }),
         PlanInput::OverpaymentTo, 0,
         "Overpayment to period: period 121 is outside the term (periods 1 to 120)"},
        {"from after to", loan, With([](PlanExtras& e) {
             e.overpaymentFrom = 50;
             e.overpaymentTo = 49;
         }),
         PlanInput::OverpaymentTo, 0,
         "Overpayment to period: period 49 is before the first overpayment period, 50"},
        {"lump outside", loan, With([](PlanExtras& e) {
             e.lumpSums = {{5, 10.0}, {121, 10.0}};
         }),
         PlanInput::LumpSum, 1, "Lump sum 2: period 121 is outside the term (periods 1 to 120)"},
        {"negative lump", loan, With([](PlanExtras& e) {
             e.lumpSums = {{5, -10.0}};
         }),
         PlanInput::LumpSum, 0, "Lump sum 1: the amount must not be negative"},
        {"lump NaN", loan, With([](PlanExtras& e) {
             e.lumpSums = {{5, std::nan("")}};
         }),
         PlanInput::LumpSum, 0, "Lump sum 1: the amount is not a finite number"},
        {"rate change outside", loan, With([](PlanExtras& e) {
             e.rateChanges = {{0, 4.0}};
         }),
         PlanInput::RateChange, 0,
         "Rate change 1: period 0 is outside the term (periods 1 to 120)"},
        {"rate change rate", loan, With([](PlanExtras& e) {
             e.rateChanges = {{3, -200.0}};
         }),
         PlanInput::RateChange, 0, "Rate change 1: the rate must be more than -100"},
        {"two rate changes in a period", loan, With([](PlanExtras& e) {
             e.rateChanges = {{30, 4.0}, {10, 3.0}, {30, 6.0}};
         }),
         PlanInput::RateChange, 2, "Rate change 3: period 30 already has a rate change"},
        {"negative interest-only", loan, With([](PlanExtras& e) { e.interestOnly = -0.01; }),
         PlanInput::InterestOnly, 0, "Interest-only part: must not be negative"},
        {"interest-only above the sum", Mortgage(100000.0, 20.0),
         With([](PlanExtras& e) { e.interestOnly = 80000.01; }), PlanInput::InterestOnly, 0,
         "Interest-only part: is more than the sum financed (80000.00)"},
        {"negative allowance", loan, With([](PlanExtras& e) { e.allowancePercent = -1.0; }),
         PlanInput::Allowance, 0, "Overpayment allowance: must not be negative"},
        {"allowance above 100", loan, With([](PlanExtras& e) { e.allowancePercent = 101.0; }),
         PlanInput::Allowance, 0, "Overpayment allowance: must not be more than 100"},
        {"allowance for no years", loan, With([](PlanExtras& e) {
             e.allowancePercent = 10.0;
             e.allowanceYears = 0;
         }),
         PlanInput::AllowanceYears, 0, "Allowance years: must be at least 1"},
        {"pennies beyond 2^53", Loan(1e14, 10, 5.0, Monthly),
         With([](PlanExtras& e) { e.wholePennies = true; }), PlanInput::Amount, 0,
         "Loan amount: is too large to count in whole pennies"},
        {"figures overflow",
         Loan(1e308, 10, 100.0, Monthly),
         {},
         PlanInput::Amount,
         0,
         "Loan amount: is too large: the figures overflow"},
        {"balance grows beyond any figure",
         Loan(1000.0, 40, 1e6, Weekly),
         {},
         PlanInput::Rate,
         0,
         "Annual rate: is too high: the balance grows beyond any figure"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = ComputeRepaymentPlan(c.terms, c.extras);
        const auto* error = std::get_if<PlanInputError>(&outcome);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->input, c.input);
        EXPECT_EQ(error->index, c.index);
        EXPECT_EQ(PlanInputErrorMessage(*error, c.terms.kind), c.message);
    }
}

// Degenerate but sound inputs are planned, not refused: a rate of 0, a
// negative rate, one period, a huge lump sum, everything interest-only.
TEST(RepaymentPlan, DegenerateInputsGiveSoundPlans) {
    struct Case {
        const char* what;
        LoanTerms terms;
        PlanExtras extras;
        std::int32_t periodsPaid;
    };
    const Case cases[] = {
        {"rate 0 with pennies", Loan(1000.0, 1, 0.0, Monthly),
         With([](PlanExtras& e) { e.wholePennies = true; }), 12},
        {"negative rate", Loan(1000.0, 2, -0.5, Monthly), {}, 24},
        {"one period", Loan(1000.0, 1, 10.0, Annual), {}, 1},
        {"lump sum far above the balance", Loan(1000.0, 5, 5.0, Monthly), With([](PlanExtras& e) {
             e.lumpSums = {{3, 1e300}};
         }),
         3},
        {"all interest-only, lower payment", Loan(1000.0, 1, 5.0, Monthly), With([](PlanExtras& e) {
             e.interestOnly = 1000.0;
             e.overpayment = 10.0;
             e.mode = OverpaymentMode::LowerPayment;
         }),
         12},
        {"rate near -100", Loan(1000.0, 40, -99.9, Monthly), {}, 480},
        {"rate of 1,000,000 % over one period", Loan(1000.0, 1, 1e6, Annual), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RepaymentPlan result = ComputedPlan(c.terms, c.extras);
        ASSERT_EQ(result.PeriodsPaid(), c.periodsPaid);
        EXPECT_EQ(result.plan.rows.back().balance, 0.0);
        for (const PlanRow& row : result.plan.rows) {
            ASSERT_TRUE(std::isfinite(row.payment) && std::isfinite(row.interest) &&
                        std::isfinite(row.principal) && std::isfinite(row.balance));
            ASSERT_GE(row.balance, 0.0);
        }
        EXPECT_TRUE(std::isfinite(result.plan.TotalPaid()));
    }
}

// Money added to the loan in a period (a fee added when a new deal starts)
// is borrowed before that period's interest, and the payment is levelled
// afresh over the periods left, with or without a rate change then, and in
// the loan without overpayments whose payments overpayments keep.
// 10,000 over 1 year at 6 %: 500 added in period 7, 100 overpaid a month.
TEST(RepaymentPlan, MoneyAddedToTheLoanIsBorrowedThenAndLevelled) {
    for (const bool rateChanges : {false, true}) {
        SCOPED_TRACE(rateChanges);
        PlanExtras extras;
        extras.additions = {{7, 500.0}};
        if (rateChanges) {
            extras.rateChanges = {{7, 9.0}};
        }
        const RepaymentPlan plan = ComputedPlan(Loan(10000.0, 1, 6.0, Monthly), extras);
        ASSERT_EQ(plan.PeriodsPaid(), 12);
        double balance = 10000.0;
        double rate = 6.0;
        double payment = TextbookLevelPayment(balance, rate, 12);
        for (int period = 1; period <= 12; ++period) {
            if (period == 7) {
                balance += 500.0;
                rate = rateChanges ? 9.0 : 6.0;
                payment = TextbookLevelPayment(balance, rate, 6);
            }
            const double interest = balance * rate / 1200.0;
            const PlanRow& row = plan.plan.rows[std::size_t(period - 1)];
            ASSERT_EQ(Cents(row.interest), Cents(interest)) << period;
            ASSERT_EQ(Cents(row.payment), Cents(period == 12 ? balance + interest : payment))
                << period;
            balance -= payment - interest;
        }
        EXPECT_EQ(plan.plan.rows.back().balance, 0.0);

        // Overpayments that shorten the term keep the contract's payment from period 7.
        extras.overpayment = 100.0;
        const RepaymentPlan overpaid = ComputedPlan(Loan(10000.0, 1, 6.0, Monthly), extras);
        EXPECT_EQ(Cents(overpaid.plan.rows[6].payment), Cents(plan.plan.rows[6].payment));
    }
    // A rate change in the first period sets the payment overpayments keep too.
    PlanExtras first;
    first.rateChanges = {{1, 9.0}};
    first.overpayment = 100.0;
    const RepaymentPlan changed = ComputedPlan(Loan(10000.0, 1, 6.0, Monthly), first);
    EXPECT_EQ(Cents(changed.plan.rows[0].payment), Cents(TextbookLevelPayment(10000.0, 9.0, 12)));
    // Money added outside the term, or negative, is refused.
    PlanExtras outside;
    outside.additions = {{13, 1.0}};
    EXPECT_TRUE(std::holds_alternative<PlanInputError>(
        ComputeRepaymentPlan(Loan(10000.0, 1, 6.0, Monthly), outside)));
    outside.additions = {{6, -1.0}};
    EXPECT_TRUE(std::holds_alternative<PlanInputError>(
        ComputeRepaymentPlan(Loan(10000.0, 1, 6.0, Monthly), outside)));
}

// At an extreme rate the level payment falls short of the interest by its
// last bit, and 1 + rate multiplies the shortfall every period: the plan is
// still made, flagged.
TEST(RepaymentPlan, FlagsABalanceThatGrows) {
    const RepaymentPlan steady = ComputedPlan(Loan(1000.0, 2, 8.0, Weekly), {});
    EXPECT_FALSE(steady.balanceGrows);
    EXPECT_EQ(steady.firstGrowingPeriod, 0);

    const RepaymentPlan growing = ComputedPlan(Loan(1000.0, 2, 1e4, Weekly), {}); // 10,000 % a year
    ASSERT_EQ(growing.PeriodsPaid(), 104);
    EXPECT_TRUE(growing.balanceGrows);
    ASSERT_GT(growing.firstGrowingPeriod, 0);
    const std::size_t first = std::size_t(growing.firstGrowingPeriod) - 1;
    EXPECT_LT(growing.plan.rows[first].principal, 0.0);
    EXPECT_GT(growing.plan.rows[first].balance,
              first == 0 ? 1000.0 : growing.plan.rows[first - 1].balance);
}

} // namespace
