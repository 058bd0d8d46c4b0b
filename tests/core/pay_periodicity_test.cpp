#include <limits>

#include <gtest/gtest.h>

#include "calc/pay_periodicity.h"

namespace {

struct PeriodicityCase {
    const char* name;
    PayPeriodicity value;
    std::int32_t periodsPerYear;
};

constexpr PeriodicityCase kTable[] = {
    {"Weekly", Weekly, 52},       {"Bi-weekly", BiWeekly, 26}, {"Monthly", Monthly, 12},
    {"Bi-monthly", BiMonthly, 6}, {"Quarterly", Quarterly, 4}, {"Semi-annually", SemiAnnually, 2},
    {"Annual", Annual, 1},
};

TEST(PayPeriodicity, NamesValuesAndPeriodsFollowTheTable) {
    int expectedValue = 0;
    for (const PeriodicityCase& c : kTable) {
        EXPECT_EQ(static_cast<int>(c.value), expectedValue++);
        EXPECT_EQ(PeriodicityFromName(c.name), c.value) << c.name;
        EXPECT_EQ(PeriodicityName(c.value), c.name);
        EXPECT_EQ(PeriodsPerYear(c.value), c.periodsPerYear) << c.name;
    }
}

TEST(PayPeriodicity, AnyOtherNameFallsBackToMonthly) {
    for (const char* name :
         {"weekly", "Monthly ", " Monthly", "", "WEEKLY", "Biweekly", "Annual\n"}) {
        EXPECT_EQ(PeriodicityFromName(name), Monthly) << '"' << name << '"';
    }
}

TEST(PayPeriodicity, ValuesOutsideTheTableHaveNoPeriodsAndNoName) {
    for (int value : {7, -1, 100, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max()}) {
        const auto periodicity = static_cast<PayPeriodicity>(value);
        EXPECT_EQ(PeriodsPerYear(periodicity), 0) << value;
        EXPECT_EQ(PeriodicityName(periodicity), "") << value;
    }
}

TEST(PeriodCount, WrapsLikeA32BitProduct) {
    EXPECT_EQ(PeriodCount(15, 12), 180);
    EXPECT_EQ(PeriodCount(-5, 12), -60);
    EXPECT_EQ(PeriodCount(41297762, 52), 2147483624);  // the largest weekly length that fits
    EXPECT_EQ(PeriodCount(41297763, 52), -2147483620); // one more year wraps below zero
    EXPECT_EQ(PeriodCount(82595525, 52), 4);           // and far enough, back to a few periods
    EXPECT_EQ(PeriodCount(std::numeric_limits<std::int32_t>::min(), 2), 0);
}

TEST(PeriodCount, FitsTellsWhetherTheProductStaysIn32Bits) {
    EXPECT_TRUE(PeriodCountFits(41297762, 52));
    EXPECT_FALSE(PeriodCountFits(41297763, 52));
    EXPECT_TRUE(PeriodCountFits(-41297762, 52));
    EXPECT_FALSE(PeriodCountFits(-41297763, 52));
    EXPECT_TRUE(PeriodCountFits(std::numeric_limits<std::int32_t>::max(), 1));
    EXPECT_TRUE(PeriodCountFits(std::numeric_limits<std::int32_t>::min(), 0));
    EXPECT_FALSE(PeriodCountFits(std::numeric_limits<std::int32_t>::min(), 2));
}

} // namespace
