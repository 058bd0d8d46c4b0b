#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/field_text.h"

namespace {

struct NumberCase {
    std::string text;
    std::optional<double> expected;
};

TEST(ReadNumberField, TakesTheLongestLeadingNumber) {
    const NumberCase cases[] = {
        {"250000", 250000.0},
        {"12abc", 12.0},
        {"1e3", 1000.0},
        {" 8.5", 8.5},
        {"\t-2.25x", -2.25},
        {"7.5%", 7.5},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"2E-2", 0.02},
        {"1,5", 1.0},
        {"0.1", 0.1},
        {"1e999", std::numeric_limits<double>::infinity()},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"   ", std::nullopt},
        {"e5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", 0.0}, // a decimal number only: the zero, then "x10" is ignored
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ReadNumberField(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadNumberField, AGroupedNumberReadsWithoutItsCommasAndOtherCommasEndTheNumber) {
    const NumberCase cases[] = {
        // The whole text is a number grouped in thousands.
        {"250,000", 250000.0},
        {"1,234.50", 1234.5},
        {"1,234,567", 1234567.0},
        {" -1,000 ", -1000.0},
        {"+12,345.", 12345.0},
        {"\t999,999.125\t", 999999.125},
        {"1,000.", 1000.0},
        // Anything else reads as far as a number goes, as it always has.
        {"4,5", 4.0},
        {"250,00", 250.0},
        {"1,2345", 1.0},
        {"1234,567", 1234.0},
        {"1,234e3", 1.0},
        {"1,000abc", 1.0},
        {"1,000,00", 1.0},
        {",250", std::nullopt},
        {"250,", 250.0},
        {"1,000 2", 1.0},
        {"- 1,000", std::nullopt},
        {"1,,000", 1.0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ReadNumberField(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadNumberField, ReadsOnlyTheFirst399Characters) {
    const std::string digits398 = std::string(398, '0') + "1"; // "0...01": 399 characters
    EXPECT_EQ(ReadNumberField(digits398 + "9"), 1.0);          // the 400th is not read
    EXPECT_EQ(ReadNumberField(std::string(399, ' ') + "5"), std::nullopt);
}

TEST(ReadNumberField, RoundsCorrectly) {
    EXPECT_EQ(ReadNumberField("0.1"), 0.1);
    EXPECT_EQ(ReadNumberField("2389.130210825867"), 2389.130210825867);
    EXPECT_EQ(ReadNumberField("9007199254740993"), 9007199254740992.0); // ties to even
}

struct IntegerCase {
    std::string text;
    IntegerFieldValue::Status status;
    std::int64_t value;
};

TEST(ReadSignedField, ReadsLikePercentD) {
    const IntegerCase cases[] = {
        {"15", IntegerFieldValue::Ok, 15},
        {"15.9", IntegerFieldValue::Ok, 15},
        {" -3", IntegerFieldValue::Ok, -3},
        {"+7years", IntegerFieldValue::Ok, 7},
        {"2147483647", IntegerFieldValue::Ok, 2147483647},
        {"-2147483648", IntegerFieldValue::Ok, -2147483648LL},
        {"2147483648", IntegerFieldValue::OutOfRange, 0},
        {"99999999999999999999999", IntegerFieldValue::OutOfRange, 0},
        {"", IntegerFieldValue::NoNumber, 0},
        {"abc", IntegerFieldValue::NoNumber, 0},
        {"- 3", IntegerFieldValue::NoNumber, 0},
        {".5", IntegerFieldValue::NoNumber, 0},
    };
    for (const IntegerCase& c : cases) {
        const IntegerFieldValue read = ReadSignedField(c.text);
        EXPECT_EQ(read.status, c.status) << '"' << c.text << '"';
        if (c.status == IntegerFieldValue::Ok) {
            EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ReadUnsignedField, AMinusSignWrapsModulo2To32) {
    const IntegerCase cases[] = {
        {"20", IntegerFieldValue::Ok, 20},
        {"-5", IntegerFieldValue::Ok, 4294967291LL},
        {"4294967295", IntegerFieldValue::Ok, 4294967295LL},
        {"-4294967295", IntegerFieldValue::Ok, 1},
        {"4294967296", IntegerFieldValue::OutOfRange, 0},
        {"-4294967296", IntegerFieldValue::OutOfRange, 0},
        {"", IntegerFieldValue::NoNumber, 0},
        {"x5", IntegerFieldValue::NoNumber, 0},
    };
    for (const IntegerCase& c : cases) {
        const IntegerFieldValue read = ReadUnsignedField(c.text);
        EXPECT_EQ(read.status, c.status) << '"' << c.text << '"';
        if (c.status == IntegerFieldValue::Ok) {
            EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ReadIntegerFields, ReadOnlyTheFirst63Characters) {
    EXPECT_EQ(ReadSignedField(std::string(62, '0') + "12").value, 1); // the 64th is not read
    EXPECT_EQ(ReadSignedField(std::string(63, ' ') + "1").status, IntegerFieldValue::NoNumber);
}

TEST(WriteFields, FifteenSignificantDigitsAndPlainIntegers) {
    EXPECT_EQ(WriteNumberField(250000.0), "250000");
    EXPECT_EQ(WriteNumberField(8.0), "8");
    EXPECT_EQ(WriteNumberField(8.25), "8.25");
    EXPECT_EQ(WriteNumberField(0.1), "0.1");
    EXPECT_EQ(WriteNumberField(1e20), "1e+20");
    EXPECT_EQ(WriteNumberField(2389.130210825867), "2389.13021082587");
    EXPECT_EQ(WriteSignedField(-3), "-3");
    EXPECT_EQ(WriteUnsignedField(4294967291u), "4294967291");
}

// A value a calculation found goes into a field whole: the field reads back
// the very double, where fifteen digits lose the last of some.
TEST(WriteFields, ExactNumbersReadBackAsTheSameDouble) {
    EXPECT_EQ(WriteExactNumberField(44987 / 10000.0), "4.4987");
    EXPECT_EQ(WriteExactNumberField(19999987 / 100.0), "199999.87");
    EXPECT_EQ(WriteExactNumberField(250000.0), "250000");
    // As a field writes any number, never a shorter exponent form.
    EXPECT_EQ(WriteExactNumberField(100000.0), "100000");
    EXPECT_EQ(WriteExactNumberField(0.0001), "0.0001");
    EXPECT_EQ(WriteExactNumberField(1e20), "1e+20");
    EXPECT_EQ(WriteExactNumberField(1.7976931348623157e308), "1.7976931348623157e+308");
    EXPECT_EQ(WriteExactNumberField(0.1 + 0.2), "0.30000000000000004");
    for (const double value : {2389.130210825867, 90071992547409.91, 0.1 + 0.2, -1e-7, 1e300}) {
        const std::string written = WriteExactNumberField(value);
        EXPECT_EQ(ReadNumberField(written), value) << written;
    }
    EXPECT_NE(ReadNumberField(WriteNumberField(0.1 + 0.2)),
              0.1 + 0.2); // why the exact writer exists
}

} // namespace
