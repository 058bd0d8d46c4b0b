#include "ui/deals/deal_documents.h"

#include <string_view>
#include <vector>

#include "report/deal_comparison_text.h"

namespace {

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

void AppendCsvLine(std::string& out, const std::string& first, const std::vector<std::string>& rest) {
    out += CsvField(first);
    for (const std::string& field : rest) {
        out += ',' + CsvField(field);
    }
    out += "\r\n";
}

} // namespace

std::string DealComparisonDocument(const DealComparison& comparison) {
    const std::string title = HtmlEscaped(kDealReportTitle);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>\n<h1>" + title + "</h1>\n<pre>" +
           HtmlEscaped(DealComparisonText(comparison)) + "</pre>\n</body></html>\n";
}

std::string DealComparisonCsvDocument(const DealComparison& comparison) {
    std::string out;
    AppendCsvLine(out, "", DealColumnHeadings(comparison));
    for (const DealRow& row : DealComparisonRows(comparison)) {
        AppendCsvLine(out, row.label, row.values);
    }
    return out;
}
