#include <gtest/gtest.h>

#include <string>

#include "report/payment_calculators.h"
#include "report/report_title.h"

namespace {

// A document made from a report (a PDF) is titled as the report's first row.
TEST(PaymentReportTitle, IsTheTitleTheReportShows) {
    const struct {
        LoanTerms terms;
        const char* title;
    } cases[] = {{DefaultLoanTerms(), "Loan Payment Report"},
                 {DefaultMortgageTerms(), "Mortgage Payment Report"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PaymentReportTitle(c.terms.kind), c.title);
        const std::string report = NewCalculator(c.terms)->BuildReport("$", false);
        EXPECT_NE(report.find("<b>" + std::string(c.title) + "</b>"), std::string::npos);
    }
}

} // namespace
