#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/amortization_schedule.h"

// One value that goes where a placeholder stood.
struct SlotValue {
    enum Kind { Int, Money, Text };
    Kind kind;
    std::int32_t number = 0; // Int: written "%d"
    double amount = 0.0;     // Money: written "%.2f"
    std::string_view text;   // Text: written verbatim

    static SlotValue OfInt(std::int32_t n) { return {Int, n, 0.0, {}}; }
    static SlotValue OfMoney(double d) { return {Money, 0, d, {}}; }
    static SlotValue OfText(std::string_view t) { return {Text, 0, 0.0, t}; }
};

// A report template whose placeholders are resolved once into numbered slots,
// so that filling it is a single pass of appends.
//
// The placeholders are given in the order the report replaces them; slot k is
// placeholder k. Resolving runs the same replace-all passes the report is
// defined by, with a marker byte standing in for each value, so prefixes
// ("$int" / "$interest", "$month" / "$monthly") resolve exactly as the
// sequence of replacements would. Filling then writes the values where the
// markers were. This is exact because no value written into a report holds a
// "$" or can complete a placeholder with the text around it.
class CompiledTemplate {
public:
    CompiledTemplate(std::string_view text, std::initializer_list<std::string_view> placeholders);

    void AppendTo(std::string& out, std::span<const SlotValue> values) const;

    // Rough size of one filled copy, to reserve the document up front.
    std::size_t EstimatedSize(std::size_t textValueSize) const;

private:
    struct Piece {
        std::string literal; // text before the slot
        int slot;            // -1 after the last literal
    };
    std::vector<Piece> m_pieces;
};

// The four row templates of one kind of report, and the spacing of the
// column-header row that opens each year's block.
struct ScheduleTemplates {
    std::string_view columnHeader;
    const CompiledTemplate& periodRow;   // number, interest, principal, |balance|, currency
    const CompiledTemplate& yearTotals;  // year, interest, principal, total, currency
    const CompiledTemplate& grandTotals; // interest, principal, total, currency
    const CompiledTemplate& grandTotalsWithTitle;
    std::uint32_t headerModulus; // the header goes before row i when i mod this == 1
};

// Appends the second table: the grand totals (with the amortization title
// when shown), then per year the column headers, its period rows numbered
// from 1 and the year's totals. Without the amortization only the grand
// totals are written.
void AppendScheduleRows(std::string& document, const AmortizationSchedule& rows,
                        bool bShowAmortization, const ScheduleTemplates& templates,
                        std::string_view currency);
