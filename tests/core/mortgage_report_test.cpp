#include <string>

#include <gtest/gtest.h>

#include "report/payment_calculators.h"
#include "report_test_support.h"

namespace {

std::string MortgageReport(double price, double down, double rate, std::int32_t years,
                           const std::string& currency, bool amortization) {
    CMortgagePaymentCalculator calculator(price, rate, years, Monthly, down);
    return calculator.BuildReport(currency, amortization);
}

TEST(MortgageReport, WorkedExampleIsExactlyTheKnownDocument) {
    const std::string report = MortgageReport(1250.0, 20.0, 12.0, 1, "&#8356;", true);
    EXPECT_EQ(report, ReadTestData("mortgage_1250_20_down_at_12_amortization.htm"));
    EXPECT_TRUE(InOrder(
        report, {"Down Payment:</td>\n\t<td><b>&#8356;250.00</b>",
                 "Amount Financed:</td>\n\t<td><b>&#8356;1000.00</b>", "<b>1 years</b>",
                 "<b>12.00 %</b>", "Monthly Payment:</td>\n\t<td><b>&#8356;88.85</b>",
                 "Outgoings: &#8356;1066.19 paid out <br>", "&#8356;66.19 paid in",
                 "&#8356;1000.00 paid towards <b> principal </b> <br>", "<b>Amortization</td>",
                 "<b>Month</b>",
                 ">1</td>\n\t<td align=\"right\">&#8356;10.00</td>\n\t<td "
                 "align=\"right\">&#8356;78.85</td>\n\t<td "
                 "align=\"right\">&#8356;921.15</td>",
                 ">12</td>\n\t<td align=\"right\">&#8356;0.88</td>\n\t<td "
                 "align=\"right\">&#8356;87.97</td>\n\t<td align=\"right\">&#8356;0.00</td>",
                 "Totals for year 1", "Outgoings: &#8356;1066.19 paid out in year 1<br>",
                 "&#8356;66.19 paid in", "&#8356;1000.00 paid towards <b> principal </b><br>",
                 "</html>\n"}));
}

TEST(MortgageReport, WithoutAmortizationTheGrandTotalsCloseTheDocument) {
    const std::string report = MortgageReport(1250.0, 20.0, 12.0, 1, "&#8356;", false);
    EXPECT_TRUE(report.ends_with("principal </b> <br>\n\t</td>\n</tr>\n</html>\n"));
    EXPECT_EQ(report.find("Amortization"), std::string::npos);
}

TEST(MortgageReport, ThirtyYearsHaveThirtyHeadedBlocksOfTwelveMonths) {
    const std::string report = MortgageReport(300000.0, 10.0, 4.5, 30, "$", true);
    EXPECT_EQ(CountOf(report, "<b>Month</b>"), 30u);
    EXPECT_EQ(CountOf(report, "\t<td align=\"right\">1</td>\n"), 30u);
    EXPECT_EQ(CountOf(report, "\t<td align=\"right\">12</td>\n"), 30u);
    EXPECT_EQ(CountOf(report, "\t<td align=\"right\">13</td>\n"), 0u);
    EXPECT_TRUE(InOrder(report, {"Totals for year 29", "<b>Month</b>", ">1</td>",
                                 "Totals for year 30", "</html>\n"}));
    EXPECT_EQ(report.find("Totals for year 31"), std::string::npos);
    EXPECT_FALSE(HasUnfilledPlaceholder(report));
}

TEST(MortgageReport, SummaryCarriesThreeAmountsWithTheCurrency) {
    const std::string report = MortgageReport(150000.0, 15.0, 5.0, 20, "&#8364;", false);
    EXPECT_TRUE(InOrder(report, {"<b>&#8364;22500.00</b>", "<b>&#8364;127500.00</b>",
                                 "<b>20 years</b>", "<b>5.00 %</b>", "<b>&#8364;841.44</b>"}));
    EXPECT_EQ(report.find("$"), std::string::npos); // no placeholder left, no stray dollar
}

TEST(MortgageReport, ANegativeLengthIsReportedNotRefused) {
    const std::string report = MortgageReport(150000.0, 15.0, 5.0, -5, "$", true);
    EXPECT_TRUE(InOrder(report, {"<b>-5 years</b>", "<b>$inf</b>", "Outgoings: $0.00 paid out <br>",
                                 "<b>Amortization</td>\n</tr>\n</html>\n"}));
}

} // namespace
