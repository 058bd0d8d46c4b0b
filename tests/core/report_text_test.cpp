/*
 * Checks that FormatFixed2 writes exactly what snprintf "%.2f" writes, over chosen values, exact
 * ties, random bit patterns and under a decimal-comma locale. It also checks that FormatInt writes
 * signed decimals across the whole 32-bit range. ReplaceAll is run over parameterised cases that
 * pin down left-to-right, non-overlapping, case-sensitive replacement that never searches its own
 * inserted text.
 */
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "report/report_text.h"

namespace {

// Serves as the reference output that each FormatFixed2 test compares against.
std::string Printf2(double value) {
    // The largest finite double prints as 309 integer digits plus a sign and ".00", so 512 bytes
    // always holds the result.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

TEST(FormatFixed2, WritesWhatPrintfWritesForChosenValues) {
    const double kValues[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.005,
        0.015,
        0.125,
        0.375,
        2.675,
        1.005,
        -0.004,
        -0.005,
        -1e-7,
        1e-300,
        -1e-300,
        5e-324,
        0.994999999,
        0.995,
        99.995,
        2389.130210825867,
        841.4435675012363,
        180043.43794866005,
        249999.99999999607,
        3.812601789832115e-09,
        -5.684341886080802e-14,
        9999999999999.995,
        1e13,
        1e13 - 0.001,
        -1e13,
        1e15 + 0.25,
        4503599627370495.5,
        1e22,
        1.7976931348623157e308,
        -1.7976931348623157e308,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(),
    };
    for (double value : kValues) {
        // Hexfloat shows the exact bits on failure, which matters when two nearby doubles print
        // alike in decimal.
        EXPECT_EQ(FormatFixed2(value), Printf2(value)) << std::hexfloat << value;
    }
}

// Ties are where a home-made rounding goes wrong: every multiple of 1/8 is an
// exact halfway or quarter case under "%.2f".
TEST(FormatFixed2, WritesWhatPrintfWritesForExactEighths) {
    // Steps of 0.125 from -12500 to 12500 are exact in binary, so many of these values fall
    // exactly on a rounding tie at the third decimal.
    for (int eighths = -100000; eighths <= 100000; ++eighths) {
        const double value = eighths / 8.0;
        ASSERT_EQ(FormatFixed2(value), Printf2(value)) << value;
    }
}

TEST(FormatFixed2, WritesWhatPrintfWritesForRandomValues) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 400000; ++i) {
        double value;
        switch (i % 4) {
        case 0:
            value = std::bit_cast<double>(random());
            break; // every exponent, NaN and inf
        case 1:
            value = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
            break;
        case 2:
            // Dividing a whole number by 1000 gives three-decimal values, so the last digit is
            // often 5 and lands near a tie.
            value = std::round(std::uniform_real_distribution<double>(-1e9, 1e9)(random)) / 1000.0;
            break;
        default:
            // The exponent runs from -60 to 59, which covers tiny values that print as 0.00 or
            // -0.00 as well as large ones.
            value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), i % 120 - 60);
            break;
        }
        ASSERT_EQ(FormatFixed2(value), Printf2(value)) << std::hexfloat << value;
    }
}

TEST(FormatFixed2, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Querying with nullptr can return null, so "C" stands in as the value to restore.
    const std::string saved = old != nullptr ? old : "C";
    // Points the C library at locales built for the tests, so the test does not depend on what the
    // host has installed.
    setenv("LOCPATH", QUILLFEN_TEST_LOCALES, 1);
    bool switched = false;
    // Both spellings are tried because systems name the same UTF-8 locale differently.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    // All formatting happens before the locale is restored. The ASSERT below then returns early
    // without leaving the process in the German locale.
    const std::string money = FormatFixed2(1234567.891);
    const std::string huge = FormatFixed2(1e20);
    const std::string printed = Printf2(1.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    unsetenv("LOCPATH");
    ASSERT_TRUE(switched) << "the decimal-comma locale built in " << QUILLFEN_TEST_LOCALES
                          << " could not be loaded";
    // A comma here proves the locale really took effect, so the dot checks on the next two lines
    // are meaningful.
    EXPECT_EQ(printed, "1,50"); // the locale is really in force
    EXPECT_EQ(money, "1234567.89");
    EXPECT_EQ(huge, "100000000000000000000.00");
}

TEST(FormatInt, WritesSignedDecimal) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(15), "15");
    EXPECT_EQ(FormatInt(-5), "-5");
    // The minimum has no positive counterpart in int32, which makes it the edge case for the
    // minus-sign path.
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

struct ReplaceCase {
    const char* text;
    const char* placeholder;
    const char* replacement;
    const char* expected;
};

// Google Test calls this to name a failing parameter. Only the text and the placeholder are
// printed.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" with \"" << c.placeholder << '"';
}

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesLeftToRightWithoutRescanning) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.text, c.placeholder, c.replacement), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    testing::Values(ReplaceCase{"no placeholder here", "$x", "1", "no placeholder here"},
                    ReplaceCase{"$a and $a", "$a", "1", "1 and 1"},
                    ReplaceCase{"$a$a$a", "$a", "$a$a",
                                "$a$a$a$a$a$a"},          // inserted text is not searched
                    ReplaceCase{"aaaa", "aa", "b", "bb"}, // occurrences never overlap
                    ReplaceCase{"aaa", "aa", "a", "aa"},  // no rescan across the seam
                    ReplaceCase{"$interest", "$int", "5", "5erest"}, // exact prefix match
                    ReplaceCase{"$Int", "$int", "5", "$Int"},        // case-sensitive
                    ReplaceCase{"x$curry", "$curr", "", "xy"}, ReplaceCase{"", "$a", "1", ""},
                    ReplaceCase{"abc", "", "1", "abc"})); // an empty placeholder matches nothing

} // namespace
