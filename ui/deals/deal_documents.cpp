/*
 * Turns a deal comparison into an HTML page and a CSV text, both taken from the comparison's own
 * headings, rows and notes. HtmlEscaped and CsvField make each text safe for its format, and
 * AppendCsvLine joins one row of fields.
 */
#include "ui/deals/deal_documents.h"

#include <string_view>
#include <vector>

#include "report/deal_comparison_text.h"

namespace {

// Four characters become entities; every other byte, including multi-byte UTF-8, is copied
// unchanged.
std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string CsvField(const std::string& text) {
    // A field is quoted only when it holds a comma, a quote, CR or LF. For example, a"b, becomes
    // "a""b,", with the inner quote doubled.
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// With an empty rest, the line holds the first field alone, still ending in CRLF.
void AppendCsvLine(std::string& out, const std::string& first, const std::vector<std::string>& rest) {
    out += CsvField(first);
    for (const std::string& field : rest) {
        out += ',' + CsvField(field);
    }
    out += "\r\n";
}

} // namespace

std::string DealComparisonDocument(const DealComparison& comparison) {
    // The loan, the first line of the text summary; then its table as a
    // table, which paper narrows to its width (preformatted text would run
    // off the page after the first column); then the notes.
    const std::string text = DealComparisonText(comparison);
    const std::string title = HtmlEscaped(kDealReportTitle);
    // When the summary has no line break, find returns npos and substr keeps the whole text. The
    // empty first heading cell sits above the column of row labels.
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                       "</title></head>\n<body>\n<h1>" + title + "</h1>\n<p>" +
                       HtmlEscaped(text.substr(0, text.find('\n'))) +
                       "</p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr><th></th>";
    for (const std::string& heading : DealColumnHeadings(comparison)) {
        html += "<th>" + HtmlEscaped(heading) + "</th>";
    }
    html += "</tr>\n";
    for (const DealRow& row : DealComparisonRows(comparison)) {
        html += "<tr><th align=\"left\">" + HtmlEscaped(row.label) + "</th>";
        for (const std::string& value : row.values) {
            html += "<td align=\"right\">" + HtmlEscaped(value) + "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    for (const std::string& note : DealComparisonNotes(comparison)) {
        html += "<p>" + HtmlEscaped(note) + "</p>\n";
    }
    return html + "</body></html>\n";
}

std::string DealComparisonCsvDocument(const DealComparison& comparison) {
    std::string out;
    // The empty first field leaves the label column blank, so each heading lines up over its
    // outcome's values.
    AppendCsvLine(out, "", DealColumnHeadings(comparison));
    for (const DealRow& row : DealComparisonRows(comparison)) {
        AppendCsvLine(out, row.label, row.values);
    }
    return out;
}
