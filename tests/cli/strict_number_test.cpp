#include <cmath>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "cli/strict_number.h"

namespace {

TEST(ParseStrictNumber, AcceptsWholeDecimalNumbersOnly) {
    const struct {
        std::string_view text;
        StrictNumber<double> read;
    } cases[] = {
        {"7.5", 7.5},
        {"+2", 2.0},
        {"-0.25", -0.25},
        {"1e3", 1000.0},
        {".5", 0.5},
        // Too small to represent: rounds to zero, as any number does.
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"4e-320", 4e-320}, // subnormal, kept
        {"1e999", NumberError::OutOfRange},
        {"-1e999", NumberError::OutOfRange},
        {"inf", NumberError::OutOfRange},
        {"nan", NumberError::NotANumber},
        {"", NumberError::NotANumber},
        {"+", NumberError::NotANumber},
        {"-", NumberError::NotANumber},
        {"+-3", NumberError::NotANumber},
        {"1,5", NumberError::NotANumber},
        {"12abc", NumberError::NotANumber},
        {"0x10", NumberError::NotANumber},
        {"1e", NumberError::NotANumber},
        {"1 ", NumberError::NotANumber},
        {"1e-400x", NumberError::NotANumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStrictNumber(c.text), c.read) << c.text;
    }
}

// A typed -0, or a negative number that rounds to zero, is zero: a report
// never shows "-0.00".
TEST(ParseStrictNumber, ZeroHasNoSign) {
    for (const std::string_view text : {"-0", "-0.0", "-0e5", "-1e-400", "+0"}) {
        const StrictNumber<double> read = ParseStrictNumber(text);
        ASSERT_TRUE(std::holds_alternative<double>(read)) << text;
        EXPECT_EQ(std::get<double>(read), 0.0) << text;
        EXPECT_FALSE(std::signbit(std::get<double>(read))) << text;
    }
}

TEST(ParseStrictInteger, AcceptsWholeIntegersOnly) {
    const struct {
        std::string_view text;
        StrictNumber<long long> read;
    } cases[] = {
        {"15", 15},
        {"-5", -5},
        {"+7", 7},
        {"99999999999999999999", NumberError::OutOfRange},
        {"-99999999999999999999", NumberError::OutOfRange},
        {"", NumberError::NotANumber},
        {"15.0", NumberError::NotANumber},
        {"1e2", NumberError::NotANumber},
        {"15 ", NumberError::NotANumber},
        {"x", NumberError::NotANumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStrictInteger(c.text), c.read) << c.text;
    }
}

} // namespace
