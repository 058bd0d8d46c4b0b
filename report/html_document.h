#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The pieces the printable HTML reports (the plan's, the deals') are built
// from, so that they look alike: UTF-8, one style sheet, plain tables, sizes in
// CSS pixels, no scripts and no external resources.

// From the doctype to the opening <body>: the title, the reports' style and
// any rules a report adds to it.
std::string HtmlReportHead(std::string_view title, std::string_view extraStyle = {});

// "</body>\n</html>\n".
inline constexpr std::string_view kHtmlReportEnd = "</body>\n</html>\n";

inline constexpr std::string_view kHtmlTable =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";

// Text made safe for an element's content or an attribute's value.
std::string HtmlEscape(std::string_view text);

enum class FirstCell { Label, Figure };

// A row of cells: figures on the right, a label in the first cell on the left.
void HtmlRow(std::string& out, std::span<const std::string> cells, std::string_view rowClass = {},
             FirstCell firstCell = FirstCell::Label);
void HtmlRow(std::string& out, std::initializer_list<std::string> cells,
             std::string_view rowClass = {}, FirstCell firstCell = FirstCell::Label);

void HtmlParagraph(std::string& out, const std::string& text, std::string_view pClass = {});
