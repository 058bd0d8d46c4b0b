// What a reader sees of a plan: amounts with the right symbol and separators,
// the terminal summary of a worked plan, and the HTML plan report's schedule,
// year totals and page set-up.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "html_elements.h"
#include "plan/repayment_plan.h"
#include "report/plan_comparison.h"
#include "report/plan_report_html.h"
#include "report/plan_summary_text.h"
#include "report/plan_text.h"
#include "report/report_text.h"

namespace {

TEST(PlanText, MoneyHasSymbolSeparatorsAndNoNegativeZero) {
    struct Case {
        double amount;
        const char* currency;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "pound",
         "\xC2\xA3"
         "0.00"},
        {-0.004, "pound",
         "\xC2\xA3"
         "0.00"},
        {999.99, "pound",
         "\xC2\xA3"
         "999.99"},
        {1000.0, "pound",
         "\xC2\xA3"
         "1,000.00"},
        {123456.785, "dollar", "$123,456.79"},
        {2.675, "dollar", "$2.67"}, // rounded as printf rounds the binary value, just below
        {1234567.891, "euro",
         "\xE2\x82\xAC"
         "1,234,567.89"},
        {-1234.5, "pound",
         "-\xC2\xA3"
         "1,234.50"},
        {1e15, "dollar", "$1,000,000,000,000,000.00"},
        {-HUGE_VAL, "pound",
         "-\xC2\xA3"
         "inf"}, // the sign kept beyond any figure
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMoney(c.amount, PlanCurrencySymbol(c.currency)), c.text);
    }
    EXPECT_EQ(FormatCount(1234567), "1,234,567");
    EXPECT_EQ(FormatCount(-1000), "-1,000");
    EXPECT_EQ(FormatCount(999), "999");
    EXPECT_EQ(FormatPercent(7.5), "7.5%");
    EXPECT_EQ(FormatPercent(0.1 + 0.2), "0.3%");
}

// Periods read as years and months, or years and weeks, whatever the periodicity.
TEST(PlanText, PeriodsReadAsYearsAndMonthsOrWeeks) {
    const struct {
        std::int32_t periods;
        PayPeriodicity periodicity;
        const char* text;
    } cases[] = {
        {0, Monthly, "0 months"},          {1, Monthly, "1 month"},
        {12, Monthly, "1 year"},           {27, Monthly, "2 years 3 months"},
        {-13, Monthly, "-1 year 1 month"}, {337, Weekly, "6 years 25 weeks"},
        {2080, Weekly, "40 years"},        {1, Weekly, "1 week"},
        {27, BiWeekly, "1 year 2 weeks"},  {7, Quarterly, "1 year 9 months"},
        {5, BiMonthly, "10 months"},       {3, SemiAnnually, "1 year 6 months"},
        {25, Annual, "25 years"},          {-1040, Weekly, "-20 years"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeriodSpanText(c.periods, c.periodicity), c.text)
            << c.periods << " " << PeriodicityName(c.periodicity);
    }
    EXPECT_EQ(PeriodSpanText(std::numeric_limits<std::int32_t>::min(), Annual),
              "-2,147,483,648 years");
}

// The worked plan of the engine's tests (1,000 over 3 years at 10 %, whole
// pennies, 200 a year overpaid, allowance 10 %), as a terminal shows it.
TEST(PlanSummaryText, ShowsTheWorkedPlanLineByLine) {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = 1000.0;
    terms.years = 3;
    terms.annualRate = 10.0;
    terms.periodicity = Annual;
    terms.currency = "pound";
    PlanExtras extras;
    extras.overpayment = 200.0;
    extras.wholePennies = true;
    extras.allowancePercent = 10.0;
    const std::string p = kPound;
    const std::string expected =
        "Loan of " + p +
        "1,000.00 over 3 years, Annual (3 payments), at 10%\n"
        "  Overpayment of " +
        p +
        "200.00 a period, periods 1 to 3\n"
        "  Overpayments shorten the term and keep the payment\n"
        "  Whole pennies: payments rounded up, interest to the nearest penny\n"
        "  Overpayment allowance of 10% of the balance at the start of each year\n"
        "\n"
        "This plan:\n"
        "  Payment: " +
        p +
        "402.12\n"
        "  Last payment: " +
        p +
        "402.12 in period 2\n"
        "  Time to repay: 2 years\n"
        "  Total paid: " +
        p +
        "1,149.79\n"
        "  Total interest: " +
        p +
        "149.79\n"
        "\n"
        "Without overpaying:\n"
        "  Payment: " +
        p +
        "402.12\n"
        "  Last payment: " +
        p +
        "402.11 in period 3\n"
        "  Time to repay: 3 years\n"
        "  Total paid: " +
        p +
        "1,206.35\n"
        "  Total interest: " +
        p +
        "206.35\n"
        "\n"
        "Interest saved: " +
        p +
        "56.56\n"
        "Time saved: 1 year\n"
        "\n"
        "Overpayments above the allowance of 10% of the balance at the start of each year:\n"
        "  Year 1: overpaid " +
        p + "200.00, allowance " + p +
        "100.00\n"
        "  Year 2: overpaid " +
        p + "145.55, allowance " + p +
        "49.79\n"
        "\n"
        "Without overpaying is the same loan, with the same rate changes, interest-only part "
        "and rounding, without overpayments and lump sums.\n";
    EXPECT_EQ(PlanSummaryText(ComputedPlan(terms, extras)), expected);
}

// Lowering the payment after every overpayment changes it every period: the
// summary lists the first and last few changes, not hundreds of lines.
TEST(PlanSummaryText, ManyPaymentChangesAreShortened) {
    LoanTerms terms = DefaultLoanTerms();
    PlanExtras extras;
    extras.overpayment = 100.0;
    extras.rateChanges = {{25, 9.5}};
    extras.mode = OverpaymentMode::LowerPayment;
    const std::string text = PlanSummaryText(ComputedPlan(terms, extras));
    EXPECT_NE(text.find("Payments of this plan:\n  $2,389.13 from period 1 (8%)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n  ... 173 more changes ...\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Time to repay: 15 years\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Payment: $2,389.13, then 178 changes, the last to $"), std::string::npos)
        << text;
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 40);
}

TEST(PlanSummaryText, WarnsOfAGrowingBalance) {
    RepaymentPlan plan = ComputedPlan(DefaultLoanTerms(), {});
    plan.balanceGrows = true; // the engine's level payments always cover the interest
    plan.firstGrowingPeriod = 7;
    EXPECT_NE(PlanSummaryText(plan).find("Warning: the payment does not cover the interest: the "
                                         "balance grows (from period 7).\n"),
              std::string::npos);
}

struct HtmlRow {
    std::vector<std::string> cells;
    std::string rowClass;
};

// The rows of the schedule table: every cell's text, and the row's class.
std::vector<HtmlRow> ScheduleRows(const std::string& html) {
    const std::size_t start = html.find("<h2>Schedule</h2>");
    const std::size_t end = html.find("</table>", start);
    const std::string table = html.substr(start, end - start);
    std::vector<HtmlRow> rows;
    for (const HtmlElement& row : HtmlElements(table, {"tr"})) {
        // No class, or one class: ` class="total"`.
        std::string rowClass;
        if (row.attributes.starts_with(" class=\"") && row.attributes.ends_with("\"")) {
            rowClass = row.attributes.substr(8, row.attributes.size() - 9);
        } else if (!row.attributes.empty()) {
            continue;
        }
        HtmlRow parsed{{}, rowClass};
        for (const HtmlElement& cell : HtmlElements(row.inner, {"td"})) {
            if (cell.inner.find('<') == std::string::npos) {
                parsed.cells.push_back(cell.inner);
            }
        }
        if (!parsed.cells.empty()) { // not the heading
            rows.push_back(parsed);
        }
    }
    return rows;
}

// A 2-year monthly mortgage in pounds with a lump sum that lowers the payment: a row per period
// with the plan's figures, a total after each year that adds up its periods, a grand total, and a
// page that prints at a legible size.
TEST(PlanReportHtml, ScheduleHasThePlansRowsAndYearTotals) {
    LoanTerms terms = DefaultMortgageTerms();
    terms.amount = 250000.0;
    terms.years = 2;
    terms.currency = "pound";
    PlanExtras extras;
    extras.lumpSums = {{6, 20000.0}};
    extras.mode = OverpaymentMode::LowerPayment; // every period of the term is paid
    const RepaymentPlan result = ComputedPlan(terms, extras);
    const std::string html = PlanReportHtml(result);

    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Repayment Plan</title>"), std::string::npos);
    EXPECT_NE(html.find("font-size: 12px"), std::string::npos);
    EXPECT_EQ(html.find("&#8356;"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("Mortgage of " + kPound + "212,500.00 (price " + kPound +
                        "250,000.00 less 15% down, " + kPound + "37,500.00)"),
              std::string::npos);

    const std::vector<HtmlRow> rows = ScheduleRows(html);
    const std::size_t periods = result.plan.rows.size();
    ASSERT_EQ(rows.size(), periods + 2 + 1); // periods, two year totals, grand total
    std::size_t at = 0;
    for (int year = 1; year <= 2; ++year) {
        double interest = 0.0;
        double principal = 0.0;
        double overpaid = 0.0;
        for (int month = 0; month < 12; ++month, ++at) {
            const PlanRow& row = result.plan.rows[std::size_t((year - 1) * 12 + month)];
            SCOPED_TRACE(row.period);
            const std::vector<std::string> expected = {FormatCount(row.period),
                                                       "5%",
                                                       FormatMoney(row.payment, kPound),
                                                       FormatMoney(row.interest, kPound),
                                                       FormatMoney(row.principal, kPound),
                                                       FormatMoney(row.overpayment, kPound),
                                                       FormatMoney(row.balance, kPound)};
            EXPECT_EQ(rows[at + std::size_t(year - 1)].cells, expected);
            interest += row.interest;
            principal += row.principal;
            overpaid += row.overpayment;
        }
        const HtmlRow& total = rows[at + std::size_t(year - 1)];
        EXPECT_EQ(total.rowClass, "year");
        EXPECT_EQ(total.cells[0], "Year " + std::to_string(year));
        EXPECT_EQ(total.cells[3], FormatMoney(interest, kPound));
        EXPECT_EQ(total.cells[4], FormatMoney(principal, kPound));
        EXPECT_EQ(total.cells[5], FormatMoney(overpaid, kPound));
    }
    EXPECT_EQ(rows[5].cells[5], kPound + "20,000.00"); // period 6
    EXPECT_EQ(rows.back().rowClass, "total");
    EXPECT_EQ(rows.back().cells[3], FormatMoney(result.plan.totalInterest, kPound));
    EXPECT_EQ(rows.back().cells[6], kPound + "0.00");

    // The summary compares the plan with the same loan without the lump sum.
    EXPECT_NE(html.find("<td>Total interest</td><td align=\"right\">" +
                        FormatMoney(result.plan.totalInterest, kPound) +
                        "</td><td align=\"right\">" +
                        FormatMoney(result.withoutOverpayments.totalInterest, kPound) + "</td>"),
              std::string::npos);
    EXPECT_NE(html.find("Interest saved: " + FormatMoney(result.InterestSaved(), kPound)),
              std::string::npos);
}

// The summary of a weekly plan: the comparison's lines as the window shows
// them, time in years and weeks, and notes that say what the comparison is
// and how a rate change sets the payment.
TEST(PlanReportHtml, SummaryHasTheComparisonLinesAndNotes) {
    LoanTerms terms = DefaultLoanTerms();
    terms.periodicity = Weekly;
    terms.currency = "pound";
    PlanExtras extras;
    extras.overpayment = 25.0;
    extras.rateChanges = {{105, 9.0}};
    const RepaymentPlan result = ComputedPlan(terms, extras);
    const std::string html = PlanReportHtml(result);

    EXPECT_NE(html.find("<th></th><th>This plan</th><th>Without overpaying</th>"),
              std::string::npos);
    for (const ComparisonLine& line : PlanComparisonLines(result)) {
        SCOPED_TRACE(line.label);
        if (line.withoutOverpaying.empty()) {
            EXPECT_NE(html.find(line.label + ": " + line.plan + "."), std::string::npos);
        } else {
            EXPECT_NE(html.find("<tr><td>" + line.label + "</td><td align=\"right\">" + line.plan +
                                "</td><td align=\"right\">" + line.withoutOverpaying +
                                "</td></tr>"),
                      std::string::npos);
        }
    }
    EXPECT_NE(html.find("<td>Time to repay</td><td align=\"right\">" +
                        PeriodSpanText(result.PeriodsPaid(), Weekly) +
                        "</td><td align=\"right\">15 years</td>"),
              std::string::npos);
    EXPECT_NE(html.find(" weeks.</p>"), std::string::npos) << "time saved in years and weeks";
    EXPECT_EQ(html.find("periods.</p>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Notes</h2>\n<p>Without overpaying is the same loan"),
              std::string::npos);
    EXPECT_NE(html.find("<p>A rate change sets the payment the loan without overpaying has from "
                        "then on, so the overpayments keep the time they save.</p>"),
              std::string::npos);
}

} // namespace
