#include "report/html_document.h"

namespace {

constexpr std::string_view kHeadStart = "<!DOCTYPE html>\n"
                                        "<html lang=\"en\">\n"
                                        "<head>\n"
                                        "<meta charset=\"utf-8\">\n";

// Sizes in CSS pixels: printed at 1/96 inch, 12 px is 9 pt on paper.
constexpr std::string_view kStyle =
    "<style>\n"
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 12px; color: #000000; "
    "background-color: #ffffff; }\n"
    "h1 { font-size: 18px; }\n"
    "h2 { font-size: 14px; margin-top: 16px; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { font-size: 12px; padding: 2px 6px; border: 1px solid #999999; }\n"
    "th { background-color: #dddddd; }\n"
    "tr.year td, tr.total td { font-weight: bold; background-color: #eeeeee; }\n"
    "p.warning { font-weight: bold; }\n";

constexpr std::string_view kStyleEnd = "</style>\n"
                                       "</head>\n"
                                       "<body>\n";

} // namespace

std::string HtmlReportHead(std::string_view title, std::string_view extraStyle) {
    std::string out(kHeadStart);
    out += "<title>" + HtmlEscape(title) + "</title>\n";
    out += kStyle;
    out += extraStyle;
    out += kStyleEnd;
    return out;
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void HtmlRow(std::string& out, std::span<const std::string> cells, std::string_view rowClass,
             FirstCell firstCell) {
    out += rowClass.empty() ? "<tr>" : "<tr class=\"" + std::string(rowClass) + "\">";
    bool first = firstCell == FirstCell::Label;
    for (const std::string& cell : cells) {
        out += first ? "<td>" : "<td align=\"right\">";
        out += HtmlEscape(cell);
        out += "</td>";
        first = false;
    }
    out += "</tr>\n";
}

void HtmlRow(std::string& out, std::initializer_list<std::string> cells, std::string_view rowClass,
             FirstCell firstCell) {
    HtmlRow(out, std::span<const std::string>(cells.begin(), cells.size()), rowClass, firstCell);
}

void HtmlParagraph(std::string& out, const std::string& text, std::string_view pClass) {
    out += pClass.empty() ? "<p>" : "<p class=\"" + std::string(pClass) + "\">";
    out += HtmlEscape(text);
    out += "</p>\n";
}
