// The planner's figures and texts: plain functions of a computed plan.

#include <cmath>

#include <gtest/gtest.h>

#include "planner/planner_figures.h"
#include "planner/planner_model.h"
#include "planner/planner_text.h"
#include "report/agreed_plan.h"

namespace {

TEST(PlannerText, AmountsHaveThousandsSeparatorsAndTheCurrencySign) {
    const struct {
        double value;
        const char* grouped;
        const char* pounds;
    } cases[] = {
        {0.0, "0.00",
         "\xC2\xA3"
         "0.00"},
        {-0.004, "0.00",
         "\xC2\xA3"
         "0.00"}, // no "-0.00"
        {999.995, "1,000.00",
         "\xC2\xA3"
         "1,000.00"},
        {1234.5, "1,234.50",
         "\xC2\xA3"
         "1,234.50"},
        {123456.78, "123,456.78",
         "\xC2\xA3"
         "123,456.78"},
        {-1234567.891, "-1,234,567.89",
         "-\xC2\xA3"
         "1,234,567.89"},
        {1e21, "1,000,000,000,000,000,000,000.00",
         "\xC2\xA3"
         "1,000,000,000,000,000,000,000.00"},
        {HUGE_VAL, "inf",
         "\xC2\xA3"
         "inf"},
        {-HUGE_VAL, "-inf",
         "-\xC2\xA3"
         "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GroupedAmount(c.value), c.grouped);
        EXPECT_EQ(MoneyText(c.value, "pound"), c.pounds);
    }
    EXPECT_EQ(MoneyText(1500, "dollar"), "$1,500.00");
    EXPECT_EQ(MoneyText(1500, "euro"), "\xE2\x82\xAC"
                                       "1,500.00");
    EXPECT_EQ(RateText(5.0), "5%");
    EXPECT_EQ(RateText(7.25), "7.25%");
    EXPECT_EQ(GroupedCount(2080), "2,080");
}

LoanPlan PlanOf(std::int32_t years, PayPeriodicity periodicity) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = years;
    terms.periodicity = periodicity;
    return ComputeAgreedPlan(terms);
}

TEST(PlannerFigures, YearTotalsAddUpEachYearAndEndAPartialOne) {
    LoanPlan plan = PlanOf(3, Quarterly);
    plan.rows.resize(10); // as a plan that ends early: two full years and two quarters
    const std::vector<PlanYearTotal> totals = YearTotals(plan);
    ASSERT_EQ(totals.size(), 3u);
    double interest = 0.0;
    for (int i = 4; i < 8; ++i) {
        interest += plan.rows[static_cast<std::size_t>(i)].interest;
    }
    EXPECT_EQ(totals[1].year, 2);
    EXPECT_DOUBLE_EQ(totals[1].interest, interest);
    EXPECT_EQ(totals[1].closingBalance, plan.rows[7].balance);
    EXPECT_EQ(totals[2].year, 3);
    EXPECT_DOUBLE_EQ(totals[2].payment, plan.rows[8].payment + plan.rows[9].payment);
    EXPECT_EQ(totals[2].closingBalance, plan.rows[9].balance);
}

TEST(PlannerFigures, BalancePointsStartAtTheAmountFinancedAndKeepTheLastPeriod) {
    const LoanPlan plan = PlanOf(40, Weekly);
    const std::vector<BalancePoint> all = BalancePoints(plan, 4000);
    ASSERT_EQ(all.size(), 2081u);
    EXPECT_EQ(all[0].years, 0.0);
    EXPECT_EQ(all[0].balance, plan.amountFinanced);
    EXPECT_EQ(all[52].years, 1.0);
    EXPECT_EQ(all[52].balance, plan.rows[51].balance);

    const std::vector<BalancePoint> thinned = BalancePoints(plan, 101);
    ASSERT_EQ(thinned.size(), 101u);
    EXPECT_EQ(thinned.back().years, 40.0);
    EXPECT_EQ(thinned.back().balance, plan.rows.back().balance);
    for (std::size_t i = 1; i < thinned.size(); ++i) {
        EXPECT_GT(thinned[i].years, thinned[i - 1].years);
    }
    EXPECT_TRUE(BalancePoints(PlanOf(0, Monthly), 4000).empty());
}

// The years axis ends at the longer line rounded up to a tick, with ticks at
// 1, 2, 5, 10, 20, 50, ... years: at most ten of them.
TEST(PlannerFigures, TheYearsAxisEndsAtTheLongerTermOnAWholeTick) {
    const struct {
        double years;
        double end;
        double step;
    } cases[] = {
        {25.0, 25.0, 5.0}, {30.0, 30.0, 5.0},  {40.0, 40.0, 5.0},    {19.0 + 1.0 / 12, 20.0, 2.0},
        {15.0, 16.0, 2.0}, {10.0, 10.0, 1.0},  {1.0, 1.0, 1.0},      {0.25, 1.0, 1.0},
        {3.5, 4.0, 1.0},   {51.0, 60.0, 10.0}, {471.0, 500.0, 50.0}, {0.0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        const YearAxis axis = YearAxisFor(c.years);
        EXPECT_EQ(axis.end, c.end);
        EXPECT_EQ(axis.step, c.step);
    }
}

TEST(PlannerFigures, NotesSayWhatWentWrongInPlainWords) {
    PlannerResult result;
    EXPECT_TRUE(ResultNotes(result).empty());
    result.planned.plan.terms.currency = "pound";
    result.planned.balanceGrows = true;
    result.planned.firstGrowingPeriod = 1234;
    result.planned.extras.allowancePercent = 10.0;
    result.planned.extras.allowanceYears = 2;
    result.planned.allowanceExcesses = {{1, 200000.0, 20000.0, 22400.0},
                                        {2, 180000.0, 18000.0, 18000.01}};
    EXPECT_EQ(
        ResultNotes(result),
        (std::vector<std::string>{
            "Warning: the payment does not cover the interest: the balance grows (from period "
            "1,234).",
            "Overpayments above the allowance of 10% of the balance at the start of each year, "
            "checked over years 1 to 2:\n"
            "Year 1: overpaid \xC2\xA3"
            "22,400.00, allowance \xC2\xA3"
            "20,000.00\n"
            "Year 2: overpaid \xC2\xA3"
            "18,000.01, allowance \xC2\xA3"
            "18,000.00"}));
    result.refusal = "Lump sum 2: the period must be between 1 and 240.";
    EXPECT_TRUE(ResultNotes(result).empty());
}

} // namespace
