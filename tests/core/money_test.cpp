// Whole pennies: the rounding rules, a percentage of an amount, the limits of
// exact counts, and money as text. Every expected figure is worked out by
// hand from the rules, in whole pennies.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/currency.h"
#include "calc/money.h"
#include "calc/money_text.h"
#include "calc/rounding.h"
#include "same_bits.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

const char* NameOf(Rounding rounding) {
    switch (rounding) {
    case Rounding::Nearest:
        return "nearest";
    case Rounding::Up:
        return "up";
    case Rounding::Down:
        return "down";
    }
    return "?";
}

// Amounts whose pennies (pounds x 100) are exact doubles, so that each rule
// alone decides: halves, quarters, eighths of a penny, either sign.
TEST(Money, PoundsRoundToWholePenniesByTheNamedRule) {
    const struct {
        double pounds;
        Rounding rounding;
        double pennies;
    } cases[] = {
        {0.125, Rounding::Nearest, 13}, // 12.5p: a half goes away from zero
        {-0.125, Rounding::Nearest, -13},
        {0.375, Rounding::Nearest, 38},
        {10.625, Rounding::Nearest, 1063},
        {0.0625, Rounding::Nearest, 6}, // 6.25p
        {-0.0625, Rounding::Nearest, -6},
        {0.0078125, Rounding::Nearest, 1}, // 0.78125p
        {0.125, Rounding::Up, 13},
        {-0.125, Rounding::Up, -12}, // up is towards plus infinity
        {0.0625, Rounding::Up, 7},
        {-0.0625, Rounding::Up, -6},
        {0.125, Rounding::Down, 12},
        {-0.125, Rounding::Down, -13}, // down is towards minus infinity
        {0.0078125, Rounding::Down, 0},
        {-0.0078125, Rounding::Down, -1},
        // Amounts as typed: their product with 100 is the whole pennies typed.
        {12.34, Rounding::Nearest, 1234},
        {12.34, Rounding::Up, 1234},
        {12.34, Rounding::Down, 1234},
        {200000.0, Rounding::Up, 20000000},
        {0.0, Rounding::Up, 0},
        // ... but not always: 0.07 x 100 is 7.000000000000001 as a double,
        // which rounds up to 8 pennies (why typed amounts are taken Nearest).
        {0.07, Rounding::Nearest, 7},
        {0.07, Rounding::Up, 8},
        {0.07, Rounding::Down, 7},
        // The largest amount with whole pennies below 2^53:
        // 90071992547409.90625 x 100 is 9007199254740990.625, which the
        // double product takes to 9007199254740991.
        {90071992547409.91, Rounding::Nearest, 9007199254740991.0},
        {90071992547409.91, Rounding::Down, 9007199254740991.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::FromPounds(c.pounds, c.rounding).Pennies(), c.pennies)
            << c.pounds << " " << NameOf(c.rounding);
    }
}

// A count of pennies worked out in long double (interest on a balance too
// large for exact arithmetic) rounds the same way.
TEST(Money, FloatingPennyFiguresRoundByTheNamedRule) {
    const struct {
        long double pennies;
        Rounding rounding;
        double expected;
    } cases[] = {
        {2.5L, Rounding::Nearest, 3},
        {-2.5L, Rounding::Nearest, -3},
        {2.4999L, Rounding::Nearest, 2},
        {2.0001L, Rounding::Up, 3},
        {-2.9L, Rounding::Up, -2},
        {2.9L, Rounding::Down, 2},
        {-2.1L, Rounding::Down, -3},
        {4503599627370496.5L, Rounding::Nearest, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::FromPennyFigure(c.pennies, c.rounding).Pennies(), c.expected)
            << static_cast<double>(c.pennies) << " " << NameOf(c.rounding);
    }
}

// percent % of pounds is pounds x percent pennies: exact here, so each rule
// settles the half, the quarter or the whole.
TEST(Money, APercentageOfAnAmountRoundsByTheNamedRule) {
    const struct {
        double pounds;
        double percent;
        Rounding rounding;
        double pennies;
    } cases[] = {
        {1000.50, 3.0, Rounding::Nearest, 3002}, // £30.015
        {1000.50, 3.0, Rounding::Up, 3002},
        {1000.50, 3.0, Rounding::Down, 3001},
        {-1000.50, 3.0, Rounding::Nearest, -3002},
        {-1000.50, 3.0, Rounding::Up, -3001},
        {200000.0, 1.0, Rounding::Nearest, 200000}, // £2,000.00: whole, under every rule
        {200000.0, 1.0, Rounding::Up, 200000},
        {200000.0, 1.0, Rounding::Down, 200000},
        {10.25, 0.5, Rounding::Nearest, 5}, // 5.125p
        {10.25, 0.5, Rounding::Up, 6},
        {0.0, 5.0, Rounding::Up, 0},
        {1234.56, 0.0, Rounding::Nearest, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::PercentOf(c.pounds, c.percent, c.rounding).Pennies(), c.pennies)
            << c.percent << "% of " << c.pounds << " " << NameOf(c.rounding);
    }
}

// A negative amount that rounds to no penny keeps its sign, as std::round
// does, so that a figure written as "-0.00" stays so.
TEST(Money, ANegativeAmountRoundingToNothingKeepsItsSign) {
    EXPECT_TRUE(SameBits(Money::FromPounds(-0.004, Rounding::Nearest).Pennies(), -0.0));
    EXPECT_TRUE(SameBits(Money::FromPounds(-0.004, Rounding::Up).Pennies(), -0.0));
    EXPECT_TRUE(SameBits(Money::FromPounds(-0.0, Rounding::Down).Pennies(), -0.0));
    EXPECT_EQ(Money::FromPounds(-0.004, Rounding::Down).Pennies(), -1.0);
}

// Pennies are an exact count up to 2^53; beyond it, or from an infinite or
// NaN figure, an amount says so rather than claiming a count.
TEST(Money, ExactPenniesOnlyWhereTheCountIsExact) {
    EXPECT_EQ(Money::FromPennies(kTwoTo53).ExactPennies(), kTwoTo53);
    EXPECT_EQ(Money::FromPennies(-kTwoTo53).ExactPennies(), -kTwoTo53);
    EXPECT_EQ(Money::FromPennies(123456).ExactPennies(), 123456);
    EXPECT_EQ(Money().ExactPennies(), 0);
    EXPECT_EQ((Money::FromPennies(kTwoTo53 - 1) + Money::FromPennies(1)).ExactPennies(), kTwoTo53);
    EXPECT_EQ(Money::FromWholePennies(2.0 * kTwoTo53).ExactPennies(), std::nullopt);
    EXPECT_EQ(Money::FromPounds(1e300, Rounding::Nearest).ExactPennies(), std::nullopt);
    EXPECT_EQ(Money::FromPounds(kInf, Rounding::Nearest).ExactPennies(), std::nullopt);
    EXPECT_EQ(Money::FromPounds(kNaN, Rounding::Nearest).ExactPennies(), std::nullopt);
}

// Figures beyond any count, and non-finite ones, are carried, not cut: the
// engine's own check of finite figures catches them.
TEST(Money, FiguresBeyondExactCountsAreCarried) {
    EXPECT_EQ(Money::FromPounds(1e300, Rounding::Up).Pennies(), 1e300 * 100.0);
    EXPECT_EQ(Money::FromPounds(-kInf, Rounding::Nearest).Pennies(), -kInf);
    EXPECT_EQ(Money::PercentOf(1e308, 50.0, Rounding::Nearest).Pennies(), kInf);
    EXPECT_TRUE(std::isnan(Money::FromPounds(kNaN, Rounding::Up).Pennies()));
    EXPECT_TRUE(
        std::isnan((Money::FromPounds(kInf, Rounding::Up) + Money::FromPounds(-kInf, Rounding::Up))
                       .Pennies()));
}

TEST(Money, ArithmeticAndComparisonAreInPennies) {
    const Money a = Money::FromPennies(1050);
    const Money b = Money::FromPounds(2.25, Rounding::Nearest);
    EXPECT_EQ((a + b).Pennies(), 1275);
    EXPECT_EQ((a - b).Pennies(), 825);
    EXPECT_EQ((b - a).Pennies(), -825);
    EXPECT_EQ((-a).Pennies(), -1050);
    Money sum = a;
    sum += b;
    sum -= Money::FromPennies(75);
    EXPECT_EQ(sum.Pennies(), 1200);
    EXPECT_EQ(sum.Pounds(), 12.0);
    EXPECT_EQ(Money::FromPennies(1).Pounds(), 0.01);
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_EQ(a, Money::FromPounds(10.50, Rounding::Down));
    EXPECT_NE(a, b);
    const Money nan = Money::FromPounds(kNaN, Rounding::Nearest);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE((nan <=> a) == std::partial_ordering::unordered);
}

// The rules on exact quotients, in 64 and 128 bits.
template <class Integer> void CheckQuotients() {
    const struct {
        int numerator;
        int denominator;
        int nearest, up, down;
    } cases[] = {
        {7, 2, 4, 4, 3},    {-7, 2, -4, -3, -4}, {5, 3, 2, 2, 1},    {-5, 3, -2, -1, -2},
        {4, 3, 1, 2, 1},    {-4, 3, -1, -1, -2}, {6, 3, 2, 2, 2},    {-6, 3, -2, -2, -2},
        {-1, 3, 0, 0, -1},  {1, 3, 0, 1, 0},     {0, 7, 0, 0, 0},    {1, 2, 1, 1, 0},
        {-1, 2, -1, 0, -1}, {49, 100, 0, 1, 0},  {50, 100, 1, 1, 0}, {-50, 100, -1, 0, -1},
    };
    for (const auto& c : cases) {
        const Integer n = c.numerator;
        const Integer d = c.denominator;
        EXPECT_EQ(RoundedQuotient(n, d, Rounding::Nearest), Integer(c.nearest))
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(RoundedQuotient(n, d, Rounding::Up), Integer(c.up))
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(RoundedQuotient(n, d, Rounding::Down), Integer(c.down))
            << c.numerator << "/" << c.denominator;
    }
}

TEST(Rounding, ExactQuotientsFollowTheRules) {
    CheckQuotients<std::int64_t>();
    __extension__ typedef __int128 Wide;
    CheckQuotients<Wide>();
    // Near the top of 128 bits: (2^124 + 1) / 2 is a half.
    const Wide big = (Wide(1) << 124) + 1;
    EXPECT_TRUE(RoundedQuotient(big, Wide(2), Rounding::Nearest) == (Wide(1) << 123) + 1);
    EXPECT_TRUE(RoundedQuotient(-big, Wide(2), Rounding::Up) == -(Wide(1) << 123));
}

// On floating values the rules are std::round, std::ceil and std::floor to
// the bit, the sign of zero, infinities and NaN included.
TEST(Rounding, FloatingValuesRoundAsTheStandardFunctions) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -1.5,
                                  2.5,
                                  -2.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  1e-300,
                                  -1e-300,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  9007199254740993.0,
                                  1e300,
                                  kInf,
                                  -kInf,
                                  kNaN,
                                  -kNaN};
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double value = wide(random);
        values.push_back(value);
        values.push_back(std::trunc(value) + 0.5); // halves
    }
    for (const double value : values) {
        EXPECT_TRUE(SameBits(RoundedWhole(value, Rounding::Nearest), std::round(value))) << value;
        EXPECT_TRUE(SameBits(RoundedWhole(value, Rounding::Up), std::ceil(value))) << value;
        EXPECT_TRUE(SameBits(RoundedWhole(value, Rounding::Down), std::floor(value))) << value;
        const long double wider = value;
        EXPECT_TRUE(SameBits(static_cast<double>(RoundedWhole(wider, Rounding::Nearest)),
                             static_cast<double>(std::round(wider))))
            << value;
    }
}

// Every form writes what its rules say: "%.2f" digits (the binary value to
// the nearest hundredth, ties to even), grouping and signs by the form.
TEST(MoneyText, EachFormWritesItsRules) {
    const struct {
        double amount;
        MoneyForm form;
        const char* sign;
        std::string text;
    } cases[] = {
        {1234567.891, MoneyForm::Grouped, "\xC2\xA3",
         "\xC2\xA3"
         "1,234,567.89"},
        {1234567.891, MoneyForm::Fixed, "", "1234567.89"},
        {1234567.891, MoneyForm::Data, "", "1234567.89"},
        {-12.5, MoneyForm::Grouped, "$", "-$12.50"},
        {-12.5, MoneyForm::Fixed, "", "-12.50"},
        {-12.5, MoneyForm::Data, "", "-12.50"},
        {-0.004, MoneyForm::Grouped, "$", "$0.00"},
        {-0.004, MoneyForm::Fixed, "", "-0.00"},
        {-0.004, MoneyForm::Data, "", "0.00"},
        {-0.0, MoneyForm::Fixed, "", "-0.00"},
        {-0.005, MoneyForm::Grouped, "$", "-$0.01"}, // just beyond half a hundredth in binary
        {2.675, MoneyForm::Grouped, "", "2.67"},     // just below in binary
        {0.125, MoneyForm::Fixed, "", "0.12"},       // an exact half: to even
        {0.375, MoneyForm::Fixed, "", "0.38"},
        {999.0, MoneyForm::Grouped, "", "999.00"},
        {1000.0, MoneyForm::Grouped, "", "1,000.00"},
        {-100000.0, MoneyForm::Grouped, "", "-100,000.00"},
        {1e15, MoneyForm::Grouped, "$", "$1,000,000,000,000,000.00"},
        {1e20, MoneyForm::Fixed, "", "100000000000000000000.00"},
        {1e20, MoneyForm::Grouped, "", "100,000,000,000,000,000,000.00"},
        {-kInf, MoneyForm::Grouped, "\xC2\xA3",
         "-\xC2\xA3"
         "inf"},
        {kInf, MoneyForm::Fixed, "", "inf"},
        {-kInf, MoneyForm::Data, "", "-inf"},
        {kNaN, MoneyForm::Grouped, "$", "$nan"},
        {-kNaN, MoneyForm::Grouped, "$", "$nan"}, // no sign for what is no number
        {-kNaN, MoneyForm::Fixed, "", "-nan"},    // as printf writes it
        {-kNaN, MoneyForm::Data, "", "-nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoney(c.amount, c.form, c.sign), c.text) << c.amount;
        if (*c.sign == '\0') {
            char buffer[kMoneyTextCapacity];
            EXPECT_EQ(std::string(buffer, FormatMoney(c.amount, c.form, buffer)), c.text)
                << c.amount;
        }
    }
    EXPECT_EQ(FormatMoney(Money::FromPennies(-123456), "\xC2\xA3"), "-\xC2\xA3"
                                                                    "1,234.56");
    EXPECT_EQ(FormatMoney(1234.5, "$"), "$1,234.50");
}

// The longest texts of all fit the buffers the formatter asks for.
TEST(MoneyText, TheLargestAmountsFitTheirBuffers) {
    const double largest = -std::numeric_limits<double>::max();
    char buffer[kMoneyTextCapacity];
    const std::string grouped(buffer, FormatMoney(largest, MoneyForm::Grouped, buffer));
    EXPECT_EQ(grouped.size(), 1 + 309 + 102 + 3); // minus, digits, commas, ".00"
    EXPECT_EQ(grouped.substr(0, 8), "-179,769");
    EXPECT_EQ(grouped.substr(grouped.size() - 7), ",368.00");
    char fixed[kFixedMoneyTextCapacity];
    EXPECT_EQ(FormatMoney(largest, MoneyForm::Fixed, fixed), 1u + 309 + 3);
    EXPECT_EQ(FormatMoney(largest, MoneyForm::Data, fixed), 1u + 309 + 3);
}

// One map: the texts' signs, and the payment reports' own references, the
// pound among them written as U+20A4 there.
TEST(Currency, OneMapGivesEachNameBothSigns) {
    const struct {
        const char* name;
        std::string sign;
        std::string paymentReportSign;
    } cases[] = {
        {"dollar", "$", "$"},
        {"euro", "\xE2\x82\xAC", "&#8364;"},
        {"pound", "\xC2\xA3", "&#8356;"},
    };
    for (const auto& c : cases) {
        const CurrencySigns* signs = FindCurrencySigns(c.name);
        ASSERT_NE(signs, nullptr) << c.name;
        EXPECT_EQ(signs->sign, c.sign);
        EXPECT_EQ(signs->paymentReportSign, c.paymentReportSign);
    }
    EXPECT_EQ(FindCurrencySigns("yen"), nullptr);
    EXPECT_EQ(FindCurrencySigns("Pound"), nullptr);
    EXPECT_EQ(FindCurrencySigns(""), nullptr);
}

} // namespace
