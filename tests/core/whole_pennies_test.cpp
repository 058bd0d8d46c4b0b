// Whole pennies as a lender's statement has them: the interest of each period
// from the rate as typed (a decimal), halves away from zero; the payment the
// exact level payment rounded up. Checked against a schedule worked out here
// in integers.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/whole_pennies.h"
#include "plan/repayment_plan.h"
#include "test_terms.h"

namespace {

__extension__ typedef __int128 Int128;

TEST(WholePennies, TheRateIsTheDecimalTyped) {
    const struct {
        double rate;
        std::int64_t significand;
        std::int32_t exponent;
    } cases[] = {
        {8.6, 86, -1},
        {4.5, 45, -1},
        {0.0, 0, 0},
        {-0.5, -5, -1},
        {1e-5, 1, -5},
        {123.456, 123456, -3},
        {1e6, 1, 6},
        {7.0, 7, 0},
        {0.1 + 0.2, 30000000000000004, -17}, // not typed: its own shortest decimal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const DecimalRate rate = DecimalRateOf(c.rate);
        EXPECT_EQ(rate.significand, c.significand);
        EXPECT_EQ(rate.exponent, c.exponent);
    }
}

TEST(WholePennies, InterestIsExactWithHalvesAwayFromZero) {
    const struct {
        double balance; // pennies
        double rate;
        std::int32_t perYear;
        double interest;
    } cases[] = {
        {5817000, 8.6, 12, 41689},   // 41,688.5: the double nearest 8.6 % would give 41,688
        {5817000, -8.6, 12, -41689}, // away from zero below it too
        {100000, 10.0, 1, 10000},
        {49788, 10.0, 1, 4979}, // 4,978.8
        {2, 25.0, 1, 1},        // 0.5
        {1, 25.0, 1, 0},        // 0.25
        {0, 8.6, 12, 0},
        {1e15, 4.5, 12, 3750000000000},
        {123456789, 1e-40, 12, 0}, // far below a penny
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " at " << c.rate << " / " << c.perYear);
        EXPECT_EQ(WholePennyRate(DecimalRateOf(c.rate), c.perYear).Interest(c.balance), c.interest);
    }
}

// A year's interest in equal parts: each the total / parts cut towards zero,
// the last also carrying what is left, of the total's sign; they add up to it.
TEST(WholePennies, EqualPartsAddUpToTheTotal) {
    const struct {
        double total;
        std::int32_t parts;
        double each, last;
    } cases[] = {
        {100005, 12, 8333, 8342}, // £1,000.05: eleven of £83.33 and one of £83.42
        {6790, 12, 565, 575},
        {6791, 12, 565, 576},
        {600, 12, 50, 50},
        {11, 12, 0, 11},
        {-13, 12, -1, -2}, // a negative rate: no part of the other sign
        {0, 12, 0, 0},
        {7, 1, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        double sum = 0;
        for (std::int32_t part = 1; part <= c.parts; ++part) {
            const double one = EqualPart(c.total, part, c.parts);
            EXPECT_EQ(one, part == c.parts ? c.last : c.each) << part;
            sum += one;
        }
        EXPECT_EQ(sum, c.total);
    }
}

TEST(WholePennies, ThePaymentIsTheExactLevelPaymentRoundedUp) {
    const struct {
        const char* what;
        double balance; // pennies
        double rate;
        std::int32_t perYear;
        std::int32_t periods;
        double payment;
    } cases[] = {
        {"0 % that divides evenly", 12000000, 0.0, 12, 240, 50000},
        {"0 % with a remainder", 12000001, 0.0, 12, 240, 50001},
        {"one payment of whole pennies", 100000, 5.0, 1, 1, 105000},
        {"one payment with a fraction", 100001, 5.0, 1, 1, 105002}, // 105,001.05
        // 1,000 over 3 years at 10 %: 402.1148...
        {"three annual payments", 100000, 10.0, 1, 3, 40212},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            WholePennyRate(DecimalRateOf(c.rate), c.perYear).LevelPayment(c.balance, c.periods),
            c.payment);
    }
}

// --- A schedule in integers ---

// A rate typed as text: numerator / denominator of the rate per period.
struct Rate {
    long long numerator;   // the digits typed, without the point
    long long denominator; // 10^decimals x 100 x periods a year
};

Rate RateOf(const std::string& typed, int perYear) {
    long long digits = 0;
    long long scale = 1;
    bool afterPoint = false;
    for (const char c : typed) {
        if (c == '.') {
            afterPoint = true;
        } else {
            digits = digits * 10 + (c - '0');
            scale *= afterPoint ? 10 : 1;
        }
    }
    return {digits, scale * 100 * perYear};
}

long long Interest(long long pennies, const Rate& rate) {
    const Int128 product = Int128(pennies) * rate.numerator;
    Int128 quotient = product / rate.denominator;
    if (2 * (product % rate.denominator) >= rate.denominator) {
        quotient += 1; // balances and rates here are positive
    }
    return static_cast<long long>(quotient);
}

// The level payment rounded up; the plans below have no level payment within
// a millionth of a penny of a whole penny, where long double could not tell.
long long Payment(long long pennies, const Rate& rate, int periods) {
    const long double r = static_cast<long double>(rate.numerator) / rate.denominator;
    const long double level = pennies * r / (1.0L - std::pow(1.0L + r, -periods));
    EXPECT_GT(std::fabs(level - std::nearbyint(level)), 1e-6L);
    return static_cast<long long>(std::ceil(level));
}

struct PennyRow {
    long long payment, interest, overpayment, balance;
};

struct PennySchedule {
    std::vector<PennyRow> rows;
    std::map<int, long long> paymentFrom; // the payment a rate change set
};

// Overpayments shorten the term; a rate change takes over the payment the
// loan without overpayments (contract) has from then on.
PennySchedule Schedule(long long amount, int periods, int perYear, const std::string& rate,
                       const std::map<int, std::string>& changes, long long overpay,
                       const std::map<int, long long>& lumps, const PennySchedule* contract) {
    PennySchedule out;
    Rate current = RateOf(rate, perYear);
    std::string typed = rate;
    long long balance = amount;
    long long payment = Payment(balance, current, periods);
    for (int i = 1; i <= periods && balance > 0; ++i) {
        const auto change = changes.find(i);
        if (change != changes.end() && change->second != typed) {
            typed = change->second;
            current = RateOf(typed, perYear);
            payment = contract != nullptr ? contract->paymentFrom.at(i)
                                          : Payment(balance, current, periods - i + 1);
            out.paymentFrom[i] = payment;
        }
        const long long interest = Interest(balance, current);
        long long paid = payment;
        if (i == periods || payment - interest >= balance) {
            paid = balance + interest;
        }
        balance -= paid - interest;
        const long long extra =
            std::min(balance, overpay + (lumps.count(i) != 0 ? lumps.at(i) : 0));
        balance -= extra;
        out.rows.push_back({paid, interest, extra, balance});
    }
    return out;
}

struct PlanCase {
    const char* what;
    double amount;
    int years;
    PayPeriodicity periodicity;
    const char* rate;
    std::map<int, std::string> changes;
    double overpay;
    std::map<int, double> lumps;
};

TEST(WholePennies, SchedulesMatchOnesWorkedInIntegers) {
    const PlanCase cases[] = {
        {"exact halves at 8.6 %", 58170.0, 11, Monthly, "8.6", {}, 0.0, {}},
        {"the README's plan", 200000.0, 25, Monthly, "4.5", {{25, "7.5"}}, 200.0, {{24, 5000.0}}},
        {"weekly with two changes",
         98765.43,
         30,
         Weekly,
         "3.99",
         {{105, "5.25"}, {600, "2.125"}},
         25.0,
         {{52, 1234.56}}},
        {"quarterly",
         350000.0,
         20,
         Quarterly,
         "6.35",
         {{9, "6.35"}, {13, "4.1"}},
         0.0,
         {{20, 50000.0}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoanTerms terms = Loan(c.amount, c.years, std::stod(c.rate), c.periodicity);
        PlanExtras extras;
        extras.wholePennies = true;
        extras.overpayment = c.overpay;
        for (const auto& [period, rate] : c.changes) {
            extras.rateChanges.push_back({period, std::stod(rate)});
        }
        std::map<int, long long> lumps;
        for (const auto& [period, amount] : c.lumps) {
            extras.lumpSums.push_back({period, amount});
            lumps[period] = std::llround(amount * 100.0);
        }
        const auto outcome = ComputeRepaymentPlan(terms, extras, ComparisonRows::Keep);
        ASSERT_TRUE(std::holds_alternative<RepaymentPlan>(outcome));
        const RepaymentPlan& result = std::get<RepaymentPlan>(outcome);

        const int perYear = PeriodsPerYear(c.periodicity);
        const long long amount = std::llround(c.amount * 100.0);
        const PennySchedule without =
            Schedule(amount, c.years * perYear, perYear, c.rate, c.changes, 0, {}, nullptr);
        const PennySchedule with = Schedule(amount, c.years * perYear, perYear, c.rate, c.changes,
                                            std::llround(c.overpay * 100.0), lumps, &without);
        const auto same = [](const std::vector<PlanRow>& rows, const PennySchedule& expected) {
            ASSERT_EQ(rows.size(), expected.rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(i + 1);
                ASSERT_EQ(std::llround(rows[i].payment * 100.0), expected.rows[i].payment);
                ASSERT_EQ(std::llround(rows[i].interest * 100.0), expected.rows[i].interest);
                ASSERT_EQ(std::llround(rows[i].overpayment * 100.0), expected.rows[i].overpayment);
                ASSERT_EQ(std::llround(rows[i].balance * 100.0), expected.rows[i].balance);
            }
        };
        same(result.plan.rows, with);
        same(result.comparison.rows, without);
    }
}

} // namespace
