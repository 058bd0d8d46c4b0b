// Deals compared as CSV and as a printable report: the CSV's rows carry each
// deal's months as an independent level-payment calculation gives them, and
// the report shows the comparison's own texts, the cheapest column marked.

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "html_elements.h"
#include "plan/deal_comparison.h"
#include "report/deal_comparison_csv.h"
#include "report/deal_comparison_html.h"
#include "report/deal_comparison_text.h"
#include "report/plan_text.h"

namespace {

// £200,000 over 25 years: a two-year fix at 4.19 % with a £999 fee paid up
// front, then 7.99 %; and a tracker at 5.09 % with £250 cashback, whose name
// needs quotes in a CSV file.
DealComparisonInputs TwoDeals() {
    DealComparisonInputs in;
    in.amount = 200000.0;
    in.years = 25;
    in.currency = "pound";
    Deal fix;
    fix.name = "2-year fix";
    fix.initialRate = 4.19;
    fix.initialMonths = 24;
    fix.reversionRate = 7.99;
    fix.productFee = 999.0;
    Deal tracker;
    tracker.name = "Tracker, \"lifetime\"";
    tracker.reversionRate = 5.09;
    tracker.cashback = 250.0;
    in.deals = {fix, tracker};
    return in;
}

// A month as the independent calculation has it.
struct Expected {
    double rate, payment, interest, principal, fees, balance, cumulative;
};

// Each month of a deal from the level payment at its rate, worked out again
// when the rate changes after initialMonths; fees fall in the first month.
std::vector<Expected> ExpectedMonths(double amount, double initialRate, int initialMonths,
                                     double laterRate, int term, double firstMonthFees) {
    std::vector<Expected> months;
    double balance = amount;
    double cumulative = 0.0;
    double payment = 0.0;
    for (int month = 1; month <= term; ++month) {
        const double rate = month <= initialMonths ? initialRate : laterRate;
        if (month == 1 || month == initialMonths + 1) {
            payment = TextbookLevelPayment(balance, rate, term - month + 1);
        }
        const double interest = balance * rate / 1200.0;
        const double thisPayment = month == term ? balance + interest : payment;
        const double fees = month == 1 ? firstMonthFees : 0.0;
        balance -= thisPayment - interest;
        cumulative += interest + fees;
        months.push_back(
            {rate, thisPayment, interest, thisPayment - interest, fees, balance, cumulative});
    }
    return months;
}

// The fields of one CSV line, quotes undone.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(end, at)) != std::string::npos;
         at = next + end.size()) {
        lines.push_back(text.substr(at, next - at));
    }
    EXPECT_EQ(at, text.size()) << "the last line has no line end";
    return lines;
}

void ExpectRow(const std::vector<std::string>& fields, const std::string& deal, int month,
               const Expected& want) {
    SCOPED_TRACE(deal + ", month " + std::to_string(month));
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0], deal);
    EXPECT_EQ(fields[1], std::to_string(month));
    EXPECT_EQ(std::strtod(fields[2].c_str(), nullptr), want.rate);
    const double figures[] = {want.payment, want.interest,           want.principal,
                              want.fees,    std::fabs(want.balance), want.cumulative};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        // Two decimals, and within rounding of the independent figure.
        EXPECT_EQ(fields[3 + i].size() - fields[3 + i].find('.'), 3u) << fields[3 + i];
        EXPECT_NEAR(std::strtod(fields[3 + i].c_str(), nullptr), figures[i], 0.0051)
            << "column " << 3 + i;
    }
}

TEST(DealComparisonCsv, OneRowPerDealPerMonthWithTheIndependentFigures) {
    const DealComparisonInputs in = TwoDeals();
    const std::vector<std::string> lines = Lines(DealComparisonCsv(ComparedDeals(in)), "\r\n");
    ASSERT_EQ(lines.size(), 1u + 300u + 300u);
    EXPECT_EQ(lines[0] + "\r\n", kDealComparisonCsvHeader);

    const std::vector<Expected> fix = ExpectedMonths(200000.0, 4.19, 24, 7.99, 300, 999.0);
    const std::vector<Expected> tracker = ExpectedMonths(200000.0, 5.09, 0, 5.09, 300, -250.0);
    for (int month : {1, 2, 24, 25, 26, 299, 300}) {
        ExpectRow(CsvFields(lines[std::size_t(month)]), "2-year fix", month,
                  fix[std::size_t(month) - 1]);
        ExpectRow(CsvFields(lines[std::size_t(300 + month)]), "Tracker, \"lifetime\"", month,
                  tracker[std::size_t(month) - 1]);
    }
    // A name with a comma and quotes is one quoted field.
    EXPECT_TRUE(lines[301].starts_with("\"Tracker, \"\"lifetime\"\"\",1,5.09,")) << lines[301];
    EXPECT_TRUE(lines[300].ends_with(",0.00," + CsvFields(lines[300])[8])) << lines[300];
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

// The cells of each table row, entities undone.
std::vector<std::vector<std::string>> TableRows(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    for (const HtmlElement& row : HtmlElements(html, {"tr"})) {
        if (!row.attributes.empty()) {
            continue;
        }
        rows.emplace_back();
        for (const HtmlElement& cell : HtmlElements(row.inner, {"th", "td"})) {
            rows.back().push_back(Unescaped(cell.inner));
        }
    }
    return rows;
}

TEST(DealComparisonHtml, TheComparisonsTextsInATableWithTheCheapestMarked) {
    const DealComparison comparison = ComparedDeals(TwoDeals());
    const std::string html = DealComparisonHtml(comparison);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n")) << html.substr(0, 80);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Mortgage Deals Compared</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Mortgage Deals Compared</h1>\n<p>Borrowing £200,000.00 over 25 years "
                        "(300 monthly payments); measured over 24 months.</p>"),
              std::string::npos);

    const std::vector<std::vector<std::string>> rows = TableRows(html);
    const std::vector<DealRow> expected = DealComparisonRows(comparison);
    ASSERT_EQ(rows.size(), expected.size() + 1);
    std::vector<std::string> heading = {""};
    for (const std::string& name : DealColumnHeadings(comparison)) {
        heading.push_back(name);
    }
    EXPECT_EQ(rows[0], heading);
    EXPECT_EQ(rows[0][1], "2-year fix (cheapest)");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::vector<std::string> row = {expected[i].label};
        row.insert(row.end(), expected[i].values.begin(), expected[i].values.end());
        EXPECT_EQ(rows[i + 1], row);
    }
    // The monthly payments, against the textbook level payment.
    ASSERT_EQ(rows[2][0], "Monthly payment");
    EXPECT_EQ(rows[2][1], FormatMoney(TextbookLevelPayment(200000.0, 4.19, 300), "£"));
    EXPECT_EQ(rows[2][2], FormatMoney(TextbookLevelPayment(200000.0, 5.09, 300), "£"));

    // Every cell of the cheapest column, and only those, is marked.
    std::vector<std::string> markedCells;
    for (const HtmlElement& cell : HtmlElements(html, {"th", "td"})) {
        if (cell.attributes.starts_with(" class=\"cheapest\"")) {
            markedCells.push_back(cell.inner.substr(0, cell.inner.find('<')));
        }
    }
    std::vector<std::string> cheapestColumn;
    for (const auto& row : rows) {
        cheapestColumn.push_back(row[1]);
    }
    EXPECT_EQ(markedCells, cheapestColumn);
    EXPECT_NE(html.find("td.cheapest {"), std::string::npos);

    // The notes follow the table, one paragraph each.
    const std::size_t notes = html.find("</table>\n<h2>Notes</h2>\n");
    ASSERT_NE(notes, std::string::npos);
    std::string expectedNotes;
    for (const std::string& note : DealComparisonNotes(comparison)) {
        expectedNotes += "<p>" + note + "</p>\n";
    }
    EXPECT_EQ(Unescaped(html.substr(notes + 24)), expectedNotes + "</body>\n</html>\n");
}

} // namespace
