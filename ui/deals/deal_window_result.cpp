/*
 * Runs one deal comparison and draws from it the headings, rows, notes and thinned cost lines the
 * window shows. ComputeOrThrow does the work; ComputeDealWindowResult runs it inside
 * RunWithinMemory and turns running out of memory into a refusal.
 */
#include "ui/deals/deal_window_result.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "calc/out_of_memory.h"

namespace {

DealWindowResult ComputeOrThrow(const DealComparisonInputs& inputs) {
    DealWindowResult result;
    auto outcome = CompareDeals(inputs);
    // A refused comparison returns with only refusal set; the texts and lines stay empty.
    if (auto* error = std::get_if<DealInputError>(&outcome)) {
        result.refusal = std::move(*error);
        return result;
    }
    result.comparison = std::move(std::get<DealComparison>(outcome));
    result.headings = DealColumnHeadings(result.comparison);
    result.rows = DealComparisonRows(result.comparison);
    result.notes = DealComparisonNotes(result.comparison);
    for (const DealOutcome& dealOutcome : result.comparison.outcomes) {
        result.costLines.push_back(CostLine(dealOutcome, kMaxCostPoints));
    }
    return result;
}

} // namespace

std::vector<CostPoint> CostLine(const DealOutcome& outcome, std::size_t maxPoints) {
    std::vector<CostPoint> points;
    const std::size_t n = outcome.months.size();
    // Example: 600 months thinned to 200 take months at indexes 2, 5, … 599. A maxPoints of 0
    // counts as 1 and keeps only the last month; no months give no points.
    const std::size_t shown = std::min(n, std::max<std::size_t>(maxPoints, 1));
    points.reserve(shown);
    for (std::size_t i = 1; i <= shown; ++i) {
        // The i-th of `shown` evenly spaced months; the last is always the last paid.
        const DealMonth& month = outcome.months[(i * n) / shown - 1];
        points.push_back({month.month / 12.0, month.cumulativeTrueCost});
    }
    return points;
}

DealWindowResult ComputeDealWindowResult(const DealComparisonInputs& inputs) {
    DealWindowResult result;
    if (RunWithinMemory([&] { result = ComputeOrThrow(inputs); })) {
        return result;
    }
    // When RunWithinMemory fails, result may be partly assigned, so a fresh refusal is returned
    // instead.
    DealWindowResult refused;
    refused.refusal = DealInputError{DealInput::Deals, 0, "Out of memory.",
                                     "out of memory"}; // no one input at fault
    return refused;
}
