#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plan/deal.h"
#include "plan/deal_comparison.h"
#include "report/deal_comparison_text.h"

// What the deal window shows for one set of inputs, worked out in one call
// off the window's thread: the comparison and every text and point drawn from
// it. Plain C++, no Qt. Every figure comes from CompareDeals and every text
// from the comparison's text functions, which the other outputs share.

// A point of a cost line: time since the start, and the cumulative true cost
// up to then.
struct CostPoint {
    double years;
    double cost;
};

struct DealWindowResult {
    // Why the inputs were refused, naming the input; the rest is empty then.
    std::optional<DealInputError> refusal;
    DealComparison comparison;
    std::vector<std::string> headings; // DealColumnHeadings
    std::vector<DealRow> rows;         // DealComparisonRows
    std::vector<std::string> notes;    // DealComparisonNotes
    // One line per outcome, in the order of the outcomes.
    std::vector<std::vector<CostPoint>> costLines;
};

// A line has at most this many points; a longer term is thinned.
inline constexpr std::size_t kMaxCostPoints = 4000;

// Compares the deals of inputs. Safe on any thread; running out of memory is
// a refusal.
DealWindowResult ComputeDealWindowResult(const DealComparisonInputs& inputs);

// The cumulative true cost of an outcome after each month it is paid (month
// m at m / 12 years), thinned to at most maxPoints evenly spaced months that
// always keep the last.
std::vector<CostPoint> CostLine(const DealOutcome& outcome, std::size_t maxPoints);
