/*
 * Checks the report size limits against real schedules. The first test builds each schedule with
 * CLoanCalculator and requires ScheduleRowCount to predict its exact length, including zero,
 * negative and out-of-table inputs. The second test walks CheckReportFits across the boundaries
 * between Fits, TooShort, TooLarge and TooManyPayments.
 */
#include <gtest/gtest.h>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "report/report_limits.h"

namespace {

// The amount and rate are fixed at 1000 and 5 because only years and periodicity should decide the
// row count.
TEST(ScheduleRowCount, CountsTheRowsTheScheduleHas) {
    const struct {
        std::int32_t years;
        PayPeriodicity periodicity;
    } cases[] = {{15, Monthly},
                 {40, Weekly},
                 {1, Annual},
                 {0, Monthly},
                 {-5, Monthly},
                 {82595525, Weekly},
                 {3, static_cast<PayPeriodicity>(9)}};
    for (const auto& c : cases) {
        CLoanCalculator calculator(1000.0, 5.0, c.years, c.periodicity);
        const CSharedRef result = calculator.Calculate();
        const auto rows = calculator.BuildSchedule(calculator.RatePerPeriod(), result->m_dPayment,
                                                   result->m_dAmountFinanced);
        // rows.size() is a size_t, so it is cast to the signed 64-bit type the prediction returns
        // before comparing.
        EXPECT_EQ(ScheduleRowCount(c.years, c.periodicity), static_cast<std::int64_t>(rows.size()))
            << c.years << " years, periodicity " << c.periodicity;
    }
}

TEST(CheckReportFits, RefusesCountsBeyond32BitsAndReportsTooLargeToShow) {
    const struct {
        std::int32_t years;
        PayPeriodicity periodicity;
        // The flag changes the outcome: 20000 weekly years fit without it but are too large with
        // it.
        bool amortization;
        ReportFit expected;
    } cases[] = {
        {40, Weekly, true, ReportFit::Fits},
        {400, Weekly, true, ReportFit::Fits},
        {1, Annual, false, ReportFit::Fits},     // one payment
        {0, Monthly, true, ReportFit::TooShort}, // no payments: an infinite payment
        {0, Weekly, false, ReportFit::TooShort},
        {-5, Monthly, true, ReportFit::TooShort},
        {471, Weekly, true, ReportFit::Fits},     // 24,964 rows
        {472, Weekly, true, ReportFit::TooLarge}, // 25,017 rows
        {1923, Monthly, true, ReportFit::Fits},   // 25,000 rows exactly
        {1924, Monthly, true, ReportFit::TooLarge},
        {20000, Weekly, false, ReportFit::Fits}, // 1,040,000 periods, a one-page report
        {20000, Weekly, true, ReportFit::TooLarge},
        {100000, Weekly, false, ReportFit::TooLarge}, // 5,200,000 periods to calculate
        {41297762, Weekly, false, ReportFit::TooLarge},
        {41297763, Weekly, false, ReportFit::TooManyPayments},
        {-41297763, Weekly, false, ReportFit::TooManyPayments}, // the count is checked first
        {-41297762, Weekly, false, ReportFit::TooShort},
        {178956971, Monthly, false, ReportFit::TooManyPayments},
        {2147483647, Annual, false, ReportFit::TooLarge},
    };
    // EXPECT rather than ASSERT keeps going after a failure, so every failing case is reported in
    // one run.
    for (const auto& c : cases) {
        EXPECT_EQ(CheckReportFits(c.years, c.periodicity, c.amortization), c.expected)
            << c.years << " years, periodicity " << c.periodicity << ", amortization "
            << c.amortization;
    }
}

} // namespace
