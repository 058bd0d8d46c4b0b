#include <string>

#include <gtest/gtest.h>

#include "report/payment_calculators.h"
#include "report/report_templates.h"
#include "report_test_support.h"

namespace {

std::string LoanReport(double amount, double rate, std::int32_t years, PayPeriodicity periodicity,
                       const std::string& currency, bool amortization) {
    CLoanCalculator calculator(amount, rate, years, periodicity);
    return calculator.BuildReport(currency, amortization);
}

TEST(ReportTemplates, PiecesHaveTheirByteLengths) {
    const struct {
        std::string_view piece;
        std::size_t length;
    } pieces[] = {
        {kDocumentOpening, 7},      {kLoanSummary, 947},          {kTableOpening, 82},
        {kLoanColumnHeader, 222},   {kLoanPeriodRow, 183},        {kLoanYearTotals, 334},
        {kLoanGrandTotals, 290},    {kAmortizationTitle, 80},     {kDocumentClosing, 8},
        {kMortgageSummary, 959},    {kMortgageColumnHeader, 221}, {kMortgagePeriodRow, 182},
        {kMortgageYearTotals, 333}, {kMortgageGrandTotals, 292},
    };
    for (const auto& p : pieces) {
        EXPECT_EQ(p.piece.size(), p.length) << p.piece.substr(0, 40);
        EXPECT_EQ(p.piece.find('\r'), std::string_view::npos);
    }
}

TEST(LoanReport, WorkedExampleIsExactlyTheKnownDocument) {
    const std::string report = LoanReport(1000.0, 10.0, 1, Annual, "$", true);
    EXPECT_EQ(report, ReadTestData("loan_1000_at_10_annual_amortization.htm"));
    EXPECT_TRUE(InOrder(
        report, {"<b>$1000.00</b>", "<b>1 years</b>", "<b>10.00 %</b>",
                 "Pay Periodicity:</td>\n\t<td><b>Annual</b>",
                 "Annual Payment:</td>\n\t<td><b>$1100.00</b>", "Outgoings: $1100.00 paid out<br>",
                 "$100.00 paid in", "$1000.00 paid towards", "<b>Amortization</td>",
                 "<b>Period</b>", ">1</td>", ">$100.00</td>", ">$1000.00</td>", ">$0.00</td>",
                 "Totals for year 1", "Outgoings: $1100.00 paid out in year 1", "</html>\n"}));
}

TEST(LoanReport, WithoutAmortizationTheGrandTotalsCloseTheDocument) {
    const std::string report = LoanReport(1000.0, 10.0, 1, Annual, "$", false);
    const std::string shown = LoanReport(1000.0, 10.0, 1, Annual, "$", true);
    const std::string grandTotalsEnd = "principal </b><br>\n\t</td>\n</tr>\n";
    EXPECT_TRUE(report.ends_with(grandTotalsEnd + "</html>\n"));
    EXPECT_EQ(report.find("Amortization"), std::string::npos);
    EXPECT_EQ(report.find("<b>Period</b>"), std::string::npos);
    // Everything up to the end of the grand totals is the same as with the schedule.
    EXPECT_EQ(shown.substr(0, report.size() - 8), report.substr(0, report.size() - 8));
}

TEST(LoanReport, EveryYearHasItsHeaderPeriodsFromOneAndTotals) {
    const struct {
        PayPeriodicity periodicity;
        std::int32_t years;
    } cases[] = {{Monthly, 2}, {Weekly, 3}, {BiMonthly, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.periodicity);
        const std::string report = LoanReport(20000.0, 7.0, c.years, c.periodicity, "$", true);
        const int n = PeriodsPerYear(c.periodicity);
        EXPECT_EQ(CountOf(report, "<b>Period</b>"), static_cast<std::size_t>(c.years));
        EXPECT_EQ(CountOf(report, "\t<td align=\"right\">1</td>\n"),
                  static_cast<std::size_t>(c.years));
        EXPECT_EQ(CountOf(report, "\t<td align=\"right\">" + std::to_string(n) + "</td>\n"),
                  static_cast<std::size_t>(c.years));
        EXPECT_EQ(CountOf(report, "\t<td align=\"right\">" + std::to_string(n + 1) + "</td>\n"),
                  0u);
        for (int year = 1; year <= c.years; ++year) {
            EXPECT_EQ(CountOf(report, "paid out in year " + std::to_string(year) + "<br>"), 1u);
        }
        // Each year's block closes with its totals, and the next one opens with the header.
        EXPECT_EQ(CountOf(report, "principal </b> <br>\n\t</td>\n</tr>\n<tr valign=\"top\" "
                                  "bgcolor=\"#FFCC99\">\n\t<td align=\"right\"><b>Period</b>"),
                  static_cast<std::size_t>(c.years - 1));
        EXPECT_FALSE(HasUnfilledPlaceholder(report));
    }
}

TEST(LoanReport, SummaryShowsRateAndPeriodicityNameWhileRowsShowNumbers) {
    const std::string report = LoanReport(5000.0, 6.25, 1, BiWeekly, "$", true);
    EXPECT_EQ(CountOf(report, "Bi-weekly"), 2u); // the periodicity and the payment label
    EXPECT_TRUE(InOrder(report, {"<b>Bi-weekly</b>", "Bi-weekly Payment:"}));
    EXPECT_NE(report.find("<b>6.25 %</b>"), std::string::npos); // "$interest", not "$int" + "erest"
    EXPECT_NE(report.find("\t<td align=\"right\">26</td>\n"), std::string::npos);
}

TEST(LoanReport, CurrencyTextIsWrittenVerbatimBeforeEveryAmount) {
    const std::string dollar = LoanReport(1000.0, 10.0, 1, Annual, "$", true);
    const std::string euro = LoanReport(1000.0, 10.0, 1, Annual, "&#8364;", true);
    EXPECT_NE(euro.find("&#8364;1100.00"), std::string::npos);
    EXPECT_EQ(CountOf(euro, "&#8364;"), CountOf(dollar, "$"));
    std::string back = euro;
    for (std::size_t at; (at = back.find("&#8364;")) != std::string::npos;) {
        back.replace(at, 7, "$");
    }
    EXPECT_EQ(back, dollar); // nothing else changes with the currency
}

TEST(LoanReport, ABalanceJustBelowZeroIsWrittenWithoutSign) {
    // The last balance of this schedule is -5.684341886080802e-14.
    const std::string report = LoanReport(1000.0, 12.0, 1, Quarterly, "$", true);
    EXPECT_TRUE(InOrder(report, {">4</td>", ">$7.84</td>", ">$261.19</td>", ">$0.00</td>"}));
    EXPECT_EQ(report.find("-0.00"), std::string::npos);
}

TEST(LoanReport, ZeroLengthShowsZeroTotalsAndAnInfinitePayment) {
    const std::string report = LoanReport(250000.0, 8.0, 0, Monthly, "$", true);
    EXPECT_TRUE(InOrder(report, {"<b>0 years</b>", "Monthly Payment:</td>\n\t<td><b>$inf</b>",
                                 "Outgoings: $0.00 paid out<br>", "$0.00 paid in",
                                 "$0.00 paid towards", "<b>Amortization</td>\n</tr>\n</html>\n"}));
    EXPECT_EQ(report.find("<b>Period</b>"), std::string::npos);
    const std::string nothing = LoanReport(0.0, 8.0, 0, Monthly, "$", false);
    EXPECT_TRUE(nothing.find("<b>$nan</b>") != std::string::npos ||
                nothing.find("<b>$-nan</b>") != std::string::npos);
}

} // namespace
