// The planner's figures and texts: plain functions of a computed plan.

#include <cmath>

#include <gtest/gtest.h>

#include "report/agreed_plan.h"
#include "ui/planner/planner_figures.h"
#include "ui/planner/planner_model.h"
#include "ui/planner/planner_text.h"

namespace {

// Amounts are rounded to two decimals before grouping, so -0.004 prints without a minus sign and
// 999.995 carries into a new thousands group as 1,000.00. For negatives the minus goes before the
// currency sign, and infinities print as inf with no grouping.
TEST(PlannerText, AmountsHaveThousandsSeparatorsAndTheCurrencySign) {
    const struct {
        double value;
        const char* grouped;
        const char* pounds;
    } cases[] = {
        {0.0, "0.00", "\xC2\xA3" "0.00"},
        {-0.004, "0.00", "\xC2\xA3" "0.00"}, // no "-0.00"
        {999.995, "1,000.00", "\xC2\xA3" "1,000.00"},
        {1234.5, "1,234.50", "\xC2\xA3" "1,234.50"},
        {123456.78, "123,456.78", "\xC2\xA3" "123,456.78"},
        {-1234567.891, "-1,234,567.89", "-\xC2\xA3" "1,234,567.89"},
        {1e21, "1,000,000,000,000,000,000,000.00", "\xC2\xA3" "1,000,000,000,000,000,000,000.00"},
        {HUGE_VAL, "inf", "\xC2\xA3" "inf"},
        {-HUGE_VAL, "-inf", "-\xC2\xA3" "inf"},
    };
    for (const auto& c : cases) {
        // The cases share one test body, so the trace tags any failure with the input value that
        // caused it.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GroupedAmount(c.value), c.grouped);
        EXPECT_EQ(MoneyText(c.value, "pound"), c.pounds);
    }
    EXPECT_EQ(MoneyText(1500, "dollar"), "$1,500.00");
    EXPECT_EQ(MoneyText(1500, "euro"), "\xE2\x82\xAC" "1,500.00");
    EXPECT_EQ(RateText(5.0), "5%");
    EXPECT_EQ(RateText(7.25), "7.25%");
    EXPECT_EQ(GroupedCount(2080), "2,080");
}

// TermText splits the periods into whole years of perYear periods. A quarterly remainder shows as
// months (7 quarters give 1 year and 3 quarters, shown as 9 months), and a fortnightly remainder
// shows as weeks.
TEST(PlannerText, TermsInYearsAndMonthsOrWeeks) {
    const struct {
        std::int32_t periods;
        std::int32_t perYear;
        const char* text;
    } cases[] = {
        {240, 12, "20 years"},   {243, 12, "20 years 3 months"}, {1, 12, "1 month"},
        {0, 12, "0 months"},     {13, 12, "1 year 1 month"},     {2080, 52, "40 years"},
        {2083, 52, "40 years 3 weeks"}, {27, 26, "1 year 2 weeks"}, {7, 4, "1 year 9 months"},
        {-14, 12, "-1 year 2 months"}, {5, 0, "5 periods"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TermText(c.periods, c.perYear), c.text) << c.periods << " / " << c.perYear;
    }
}

// Starts from the default terms and changes only the length and the pay periodicity, so the tests
// differ in those two fields alone.
LoanPlan PlanOf(std::int32_t years, PayPeriodicity periodicity) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = years;
    terms.periodicity = periodicity;
    return ComputeAgreedPlan(terms);
}

TEST(PlannerFigures, YearTotalsAddUpEachYearAndEndAPartialOne) {
    LoanPlan plan = PlanOf(3, Quarterly);
    // With quarterly pay, rows 0 to 3 make year 1, rows 4 to 7 make year 2, and rows 8 and 9 make
    // a partial year 3.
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
    // Forty weekly years give 2080 rows. A limit of 4000 keeps every row plus the starting point
    // at zero years, for 2081 points.
    ASSERT_EQ(all.size(), 2081u);
    EXPECT_EQ(all[0].years, 0.0);
    EXPECT_EQ(all[0].balance, plan.amountFinanced);
    EXPECT_EQ(all[52].years, 1.0);
    // Point 52 falls at exactly one year and carries the balance after the 52nd period, which is
    // row 51.
    EXPECT_EQ(all[52].balance, plan.rows[51].balance);

    // A limit of 101 thins the points to exactly that many, yet the last point is still the final
    // period.
    const std::vector<BalancePoint> thinned = BalancePoints(plan, 101);
    ASSERT_EQ(thinned.size(), 101u);
    EXPECT_EQ(thinned.back().years, 40.0);
    EXPECT_EQ(thinned.back().balance, plan.rows.back().balance);
    for (std::size_t i = 1; i < thinned.size(); ++i) {
        EXPECT_GT(thinned[i].years, thinned[i - 1].years);
    }
    // A zero-year plan has no rows, so not even the starting point is produced.
    EXPECT_TRUE(BalancePoints(PlanOf(0, Monthly), 4000).empty());
}

TEST(PlannerFigures, TheComparisonShowsALastPaymentOnlyWhenItChanges) {
    PlannerResult result;
    result.plan = PlanOf(2, Monthly);
    result.agreed = result.plan;
    std::vector<ComparisonLine> lines = ComparisonLines(result);
    // When the plan equals the agreed plan, no Last payment line appears, and the remaining lines
    // fill six slots.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].label, "Payment");
    EXPECT_EQ(lines[1].label, "Term");
    EXPECT_EQ(lines[1].plan, "2 years");
    EXPECT_EQ(lines[5].label, "Time saved");
    EXPECT_EQ(lines[5].plan, "0 months");

    // A rate change from period 13 changes the payment of the second year.
    for (std::size_t i = 12; i < result.plan.rows.size(); ++i) {
        result.plan.rows[i].payment += 50.0;
    }
    // Cutting the plan to 20 monthly rows shortens the term to 1 year 8 months. A changed payment
    // makes Last payment appear at index 1, which shifts Term to 2 and Time saved to 6.
    result.plan.rows.resize(20);
    result.periodsSaved = 4;
    lines = ComparisonLines(result);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1].label, "Last payment");
    EXPECT_EQ(lines[1].plan, MoneyText(result.plan.rows[18].payment, "dollar"));
    EXPECT_EQ(lines[1].agreed, MoneyText(result.agreed.payment, "dollar"));
    EXPECT_EQ(lines[2].plan, "1 year 8 months");
    EXPECT_EQ(lines[6].plan, "4 months");
}

TEST(PlannerFigures, NotesSayWhatWentWrongInPlainWords) {
    PlannerResult result;
    EXPECT_TRUE(ResultNotes(result).empty());
    result.balanceGrows = true;
    result.allowanceExceededYears = {1, 2, 5};
    EXPECT_EQ(ResultNotes(result),
              (std::vector<std::string>{"the payment does not cover the interest: the balance grows",
                                        "In years 1, 2 and 5 the overpayments exceed the yearly allowance."}));
    // A refusal replaces every other note and also leaves the comparison empty.
    result.refusal = "Lump sum 2: the period must be between 1 and 240.";
    EXPECT_EQ(ResultNotes(result), std::vector<std::string>{result.refusal});
    EXPECT_TRUE(ComparisonLines(result).empty());
}

} // namespace
