#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "html_elements.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/report_text.h"
#include "report/schedule_csv.h"
#include "test_terms.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The period rows of an HTML report with its schedule: number, interest,
// principal and balance as the report shows them, without the currency.
std::vector<std::vector<std::string>> HtmlPeriodRows(const std::string& html,
                                                     const std::string& symbol) {
    std::vector<std::vector<std::string>> rows;
    for (const HtmlElement& row : HtmlElements(html, {"tr"}, false)) {
        if (row.attributes != " valign=\"top\" bgcolor=\"#eeeeee\"") {
            continue;
        }
        std::vector<std::string> cells;
        for (const HtmlElement& cell : HtmlElements(row.inner, {"td"})) {
            if (cell.attributes != " align=\"right\"") {
                break;
            }
            const bool first = cells.empty();
            if (first ? cell.inner.empty() ||
                            cell.inner.find_first_not_of("0123456789") != std::string::npos
                      : !cell.inner.starts_with(symbol)) {
                break;
            }
            cells.push_back(first ? cell.inner : cell.inner.substr(symbol.size()));
        }
        if (cells.size() == 4) {
            rows.push_back(cells);
        }
    }
    return rows;
}

struct CsvCase {
    const char* name;
    LoanTerms terms;
};

// Named, not dumped as bytes, in the test listings.
void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleCsvTest : public testing::TestWithParam<CsvCase> {};

// Every figure of the file is the one the report shows for the same period.
TEST_P(ScheduleCsvTest, RowsAreTheReportsRowsToTheCent) {
    const LoanTerms& terms = GetParam().terms;
    const std::string html = NewCalculator(terms)->BuildReport("$", true);
    const std::vector<std::vector<std::string>> reportRows = HtmlPeriodRows(html, "$");

    const LoanPlan plan = ComputeAgreedPlan(terms);
    const std::string csv = ScheduleCsv(plan);
    ASSERT_EQ(csv.substr(0, kScheduleCsvHeader.size()), kScheduleCsvHeader);
    ASSERT_TRUE(csv.ends_with("\r\n"));
    std::vector<std::string> lines = Split(
        csv.substr(kScheduleCsvHeader.size(), csv.size() - kScheduleCsvHeader.size() - 2), "\r\n");
    ASSERT_EQ(lines.size(), reportRows.size());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(terms.years * plan.PeriodsPerYear()));

    const std::string payment = FormatFixed2(plan.payment);
    const int perYear = plan.PeriodsPerYear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<std::string> fields = Split(lines[i], ",");
        ASSERT_EQ(fields.size(), 8u);
        EXPECT_EQ(fields[0], std::to_string(i + 1));
        EXPECT_EQ(fields[1], std::to_string(static_cast<int>(i) / perYear + 1));
        EXPECT_EQ(std::stod(fields[2]), terms.annualRate);
        EXPECT_EQ(fields[3], payment);
        // The report numbers the periods of each year from 1.
        EXPECT_EQ(reportRows[i][0], std::to_string(static_cast<int>(i) % perYear + 1));
        EXPECT_EQ(fields[4], reportRows[i][1]);
        EXPECT_EQ(fields[5], reportRows[i][2]);
        EXPECT_EQ(fields[6], "0.00");
        EXPECT_EQ(fields[7], reportRows[i][3]);
    }
    EXPECT_EQ(lines.back().substr(lines.back().rfind(',')), ",0.00");
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleCsvTest,
    testing::Values(CsvCase{"DefaultMortgage", DefaultMortgageTerms()},
                    CsvCase{"DefaultLoan", DefaultLoanTerms()},
                    CsvCase{"WeeklyFortyYears", Loan(180000.0, 40, 4.35, Weekly)},
                    CsvCase{"QuarterlyOddRate", Loan(9999.99, 7, 13.125, Quarterly)},
                    CsvCase{"ZeroRate", Loan(1200.0, 1, 0.0, Monthly)}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(ScheduleCsv, RateHasTheDecimalsItNeedsAndNoMore) {
    LoanPlan plan = ComputeAgreedPlan(Loan(1000.0, 1, 8.0, Annual));
    plan.rows.push_back(plan.rows.back());
    plan.rows.back().period = 2;
    plan.rows.back().annualRate = 4.35;
    plan.rows.push_back(plan.rows.back());
    plan.rows.back().period = 3;
    plan.rows.back().annualRate = 0.1;
    const std::vector<std::string> lines = Split(ScheduleCsv(plan), "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].starts_with("1,1,8,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("2,2,4.35,")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("3,3,0.1,")) << lines[3];
}

TEST(ScheduleCsv, NoPeriodsGiveTheHeaderAlone) {
    EXPECT_EQ(ScheduleCsv(ComputeAgreedPlan(Loan(1000.0, 0, 8.0, Monthly))), kScheduleCsvHeader);
}

TEST(LoanTerms, DefaultsAreThoseOfThePages) {
    const LoanTerms loan = DefaultLoanTerms();
    EXPECT_EQ(loan.kind, LoanKind::Loan);
    EXPECT_EQ(loan.amount, 250000.0);
    EXPECT_EQ(loan.years, 15);
    EXPECT_EQ(loan.annualRate, 8.0);
    EXPECT_EQ(loan.periodicity, Monthly);
    EXPECT_EQ(loan.currency, "dollar");
    const LoanTerms mortgage = DefaultMortgageTerms();
    EXPECT_EQ(mortgage.kind, LoanKind::Mortgage);
    EXPECT_EQ(mortgage.amount, 150000.0);
    EXPECT_EQ(mortgage.percentDown, 15.0);
    EXPECT_EQ(mortgage.years, 20);
    EXPECT_EQ(mortgage.annualRate, 5.0);
    EXPECT_EQ(mortgage.periodicity, Monthly);
}

TEST(LoanTerms, AgreedPlanCarriesTheReportsPaymentAndTotals) {
    const LoanPlan plan = ComputeAgreedPlan(DefaultMortgageTerms());
    EXPECT_EQ(FormatFixed2(plan.payment), "841.44");
    EXPECT_EQ(FormatFixed2(plan.downPayment), "22500.00");
    EXPECT_EQ(FormatFixed2(plan.amountFinanced), "127500.00");
    EXPECT_EQ(FormatFixed2(plan.TotalPaid()), "201946.46");
}

} // namespace

namespace {

// A negative rate on a small loan gives interest a fraction of a penny below
// zero: each field reads "0.00", never "-0.00", while real negatives stay.
TEST(ScheduleCsv, NoFieldIsMinusZero) {
    const std::string csv = ScheduleCsv(ComputeAgreedPlan(Loan(1.0, 1, -5.0, Monthly)));
    EXPECT_EQ(csv.find("-0.00"), std::string::npos) << csv.substr(0, 300);
    const std::vector<std::string> lines = Split(csv, "\r\n");
    EXPECT_EQ(Split(lines[1], ",")[4], "0.00"); // interest of -0.004
    LoanPlan negative = ComputeAgreedPlan(Loan(1000.0, 1, -5.0, Monthly));
    EXPECT_NE(ScheduleCsv(negative).find(",-4.1"),
              std::string::npos); // -£4.17 interest in period 1
}

} // namespace

namespace {

// Figures that repeat from row to row and then change (a level payment, a
// lump sum between zero overpayments, the year of a weekly plan, periods out
// of order) are each written as that row's own figure.
TEST(ScheduleCsv, EveryRowShowsItsOwnFiguresWhenTheyRepeatAndChange) {
    LoanPlan plan = ComputeAgreedPlan(Loan(1000.0, 1, 8.0, Weekly));
    plan.rows.resize(4);
    const struct {
        std::int32_t period;
        double payment, overpayment;
        const char* year;
    } rows[] = {
        {52, 19.5, 0.0, "1"},
        {53, 19.5, 250.0, "2"},
        {54, 19.5, -0.0, "2"},
        {1, 7.125, 0.0, "1"},
    };
    std::string expected(kScheduleCsvHeader);
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        PlanRow& row = plan.rows[i];
        row.period = rows[i].period;
        row.payment = rows[i].payment;
        row.overpayment = rows[i].overpayment;
        char line[256];
        std::snprintf(line, sizeof line, "%d,%s,8,%.2f,%.2f,%.2f,%.2f,%.2f\r\n", row.period,
                      rows[i].year, row.payment, row.interest, row.principal,
                      std::fabs(row.overpayment), std::fabs(row.balance));
        expected += line;
    }
    EXPECT_EQ(ScheduleCsv(plan), expected);
}

} // namespace
