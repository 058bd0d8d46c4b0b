#pragma once

#include <string>

#include "plan/deal_comparison.h"

// Deals compared as a printable HTML document in UTF-8, titled
// kDealReportTitle, in the plan report's style: the loan, a table with a
// column for each outcome (the cheapest over the horizon marked), then the
// notes. Every text is the deal texts' own (DealColumnHeadings,
// DealComparisonRows, DealComparisonNotes).
std::string DealComparisonHtml(const DealComparison& comparison);
