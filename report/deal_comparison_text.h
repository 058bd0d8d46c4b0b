#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/deal_comparison.h"

// Deals compared, as text. The deal window, the text summary, the printable
// report and the CSV all write their figures with these functions, so that a
// figure reads the same everywhere. UTF-8, amounts to the penny.

inline constexpr std::string_view kDealReportTitle = "Mortgage Deals Compared";

// The loan the deals are for, and the months they are measured over, in a
// sentence: "Borrowing £125,000.00 over 25 years (300 monthly payments);
// measured over 60 months."
std::string DealLoanText(const DealComparison& comparison);

// One labelled row of the comparison: a value for each outcome, in the order
// of DealComparison::outcomes.
struct DealRow {
    std::string label;
    std::vector<std::string> values;
};

// The rows of the comparison: rates, payments, the initial period's
// payments, fees, cashback, true cost and end balance, the true cost over the
// horizon and over the term, the APRC ("APRC", values like "5.3%"), and
// which deal is cheapest over the horizon.
std::vector<DealRow> DealComparisonRows(const DealComparison& comparison);

// The column headings: each outcome's name, the cheapest marked " (cheapest)".
std::vector<std::string> DealColumnHeadings(const DealComparison& comparison);

// Sentences under the table: the cheapest deal over the horizon, each
// break-even ("B costs less than A from month 30"), overpayments above a
// deal's allowance, and how the figures are worked out.
std::vector<std::string> DealComparisonNotes(const DealComparison& comparison);

// The rate a next deal must get, from hundredths of a percent: "4.57%", "5.10%".
std::string NextDealRateText(std::int64_t hundredths);

// "Break-even for 2-year fix: a next deal at 5.94% from month 25", or
// "Break-even for 2-year fix: none" when even 0 % does not beat the deal whose
// initial period lasts the horizon.
std::string NextDealBreakEvenText(const DealComparison& comparison,
                                  const NextDealBreakEven& breakEven);

// The comparison for a terminal: the loan, then a table with a column per
// deal, then the notes. "\n" line ends.
std::string DealComparisonText(const DealComparison& comparison);
