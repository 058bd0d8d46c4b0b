#include "report/deal_comparison_html.h"

#include <vector>

#include "report/deal_comparison_text.h"
#include "report/html_document.h"

namespace {

// The cheapest column stands out on screen and on paper.
constexpr std::string_view kCheapestStyle =
    "th.cheapest, td.cheapest { font-weight: bold; background-color: #e4f2e4; }\n";

std::string Cell(std::string_view tag, const std::string& text, bool cheapest, bool figure) {
    std::string cell = "<" + std::string(tag);
    if (cheapest) {
        cell += " class=\"cheapest\"";
    }
    if (figure) {
        cell += " align=\"right\"";
    }
    return cell + ">" + HtmlEscape(text) + "</" + std::string(tag) + ">";
}

} // namespace

std::string DealComparisonHtml(const DealComparison& comparison) {
    std::string out = HtmlReportHead(kDealReportTitle, kCheapestStyle);
    out += "<h1>" + HtmlEscape(kDealReportTitle) + "</h1>\n";
    HtmlParagraph(out, DealLoanText(comparison));

    out += kHtmlTable;
    out += "<thead><tr><th></th>";
    const std::vector<std::string> headings = DealColumnHeadings(comparison);
    for (std::size_t column = 0; column < headings.size(); ++column) {
        out += Cell("th", headings[column], column == comparison.cheapest, false);
    }
    out += "</tr></thead>\n";
    for (const DealRow& row : DealComparisonRows(comparison)) {
        out += "<tr>" + Cell("td", row.label, false, false);
        for (std::size_t column = 0; column < row.values.size(); ++column) {
            out += Cell("td", row.values[column], column == comparison.cheapest, true);
        }
        out += "</tr>\n";
    }
    out += "</table>\n";

    out += "<h2>Notes</h2>\n";
    for (const std::string& note : DealComparisonNotes(comparison)) {
        HtmlParagraph(out, note);
    }
    out += kHtmlReportEnd;
    return out;
}
