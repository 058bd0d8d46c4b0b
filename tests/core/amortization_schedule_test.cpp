#include <vector>

#include <gtest/gtest.h>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "same_bits.h"

namespace {

AmortizationSchedule ScheduleOf(CPaymentCalculator& calculator) {
    const CSharedRef result = calculator.Calculate();
    return calculator.BuildSchedule(calculator.RatePerPeriod(), result->m_dPayment,
                                    result->m_dAmountFinanced);
}

struct ExpectedRow {
    RowKind kind;
    double interest;
    double principal;
    double balance; // not compared on total rows
};

void ExpectRows(const AmortizationSchedule& rows, const std::vector<ExpectedRow>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].kind, expected[i].kind);
        EXPECT_TRUE(SameBits(rows[i].interest, expected[i].interest));
        EXPECT_TRUE(SameBits(rows[i].principal, expected[i].principal));
        if (rows[i].kind == Period) {
            EXPECT_TRUE(SameBits(rows[i].balance, expected[i].balance));
        }
    }
}

TEST(BuildSchedule, QuarterlyWorkedExample) {
    CLoanCalculator calculator(1000.0, 12.0, 1, Quarterly);
    ExpectRows(ScheduleOf(calculator),
               {
                   {GrandTotal, 76.10818077232985, 1000.0, 0},
                   {Period, 30.0, 239.02704519308247, 760.9729548069175},
                   {Period, 22.829188644207527, 246.19785654887494, 514.7750982580426},
                   {Period, 15.443252947741277, 253.5837922453412, 261.1913060127014},
                   {Period, 7.835739180381041, 261.19130601270143, -5.684341886080802e-14},
                   {YearTotal, 76.10818077232985, 1000.0, 0},
               });
}

TEST(BuildSchedule, OneAnnualPeriod) {
    CLoanCalculator calculator(1000.0, 10.0, 1, Annual);
    ExpectRows(ScheduleOf(calculator), {
                                           {GrandTotal, 100.0, 1000.0, 0},
                                           {Period, 100.0, 1000.0, 0.0},
                                           {YearTotal, 100.0, 1000.0, 0},
                                       });
}

TEST(BuildSchedule, ZeroRatePaysTheSamePrincipalEveryPeriod) {
    CLoanCalculator calculator(1200.0, 0.0, 1, Monthly);
    std::vector<ExpectedRow> expected{{GrandTotal, 0.0, 1200.0, 0}};
    for (int month = 1; month <= 12; ++month) {
        expected.push_back({Period, 0.0, 100.0, 1200.0 - 100.0 * month});
    }
    expected.push_back({YearTotal, 0.0, 1200.0, 0});
    ExpectRows(ScheduleOf(calculator), expected);
}

TEST(BuildSchedule, DefaultLoanTotalsAndLastBalance) {
    CLoanCalculator calculator(250000.0, 8.0, 15, Monthly);
    const AmortizationSchedule rows = ScheduleOf(calculator);
    ASSERT_EQ(rows.size(), 196u);
    EXPECT_TRUE(SameBits(rows[0].interest, 180043.43794866005));
    EXPECT_TRUE(SameBits(rows[0].principal, 249999.99999999607));
    // The last payment is not adjusted: the balance is left a hair off zero.
    EXPECT_TRUE(SameBits(rows[194].balance, 3.812601789832115e-09));
}

TEST(BuildSchedule, NoPeriodsGiveOnlyAZeroGrandTotal) {
    for (std::int32_t years : {0, -1, 41297763}) { // 41297763 weekly years wrap below zero
        SCOPED_TRACE(years);
        CLoanCalculator calculator(250000.0, 8.0, years, Weekly);
        ExpectRows(ScheduleOf(calculator), {{GrandTotal, 0.0, 0.0, 0}});
    }
}

TEST(BuildSchedule, EveryYearIsItsPeriodsThenItsTotals) {
    for (PayPeriodicity periodicity :
         {Weekly, BiWeekly, Monthly, BiMonthly, Quarterly, SemiAnnually, Annual}) {
        SCOPED_TRACE(periodicity);
        const std::int32_t n = PeriodsPerYear(periodicity);
        CLoanCalculator calculator(100000.0, 6.5, 3, periodicity);
        const AmortizationSchedule rows = ScheduleOf(calculator);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(1 + 3 * (n + 1)));
        EXPECT_EQ(rows.front().kind, GrandTotal);
        EXPECT_EQ(rows.back().kind, YearTotal);

        double grandInterest = 0.0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const bool closesYear = i % static_cast<std::size_t>(n + 1) == 0;
            EXPECT_EQ(rows[i].kind, closesYear ? YearTotal : Period) << i;
            if (!closesYear) {
                grandInterest = grandInterest + rows[i].interest; // period by period, in order
            }
        }
        EXPECT_TRUE(SameBits(rows[0].interest, grandInterest));
    }
}

TEST(BuildSchedule, AWrappedCountStillClosesYearsEveryPeriodsPerYear) {
    CLoanCalculator calculator(1000.0, 5.0, 82595525, Weekly); // 52 x years wraps to 4
    const AmortizationSchedule rows = ScheduleOf(calculator);
    ASSERT_EQ(rows.size(), 5u); // four periods, no year completed
    EXPECT_EQ(rows.back().kind, Period);
}

} // namespace
