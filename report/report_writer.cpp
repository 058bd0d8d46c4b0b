#include "report/report_writer.h"

#include <algorithm>
#include <cmath>

#include "report/report_text.h"

namespace {
constexpr char kSlotMarker = '\x01'; // never occurs in a template
} // namespace

CompiledTemplate::CompiledTemplate(std::string_view text,
                                   std::initializer_list<std::string_view> placeholders) {
    std::string resolved(text);
    int slot = 0;
    for (std::string_view placeholder : placeholders) {
        const char marker[2] = {kSlotMarker, static_cast<char>('0' + slot++)};
        resolved = ReplaceAll(resolved, placeholder, std::string_view(marker, 2));
    }
    std::size_t from = 0;
    for (std::size_t at = resolved.find(kSlotMarker); at != std::string::npos;
         at = resolved.find(kSlotMarker, from)) {
        m_pieces.push_back({resolved.substr(from, at - from), resolved[at + 1] - '0'});
        from = at + 2;
    }
    m_pieces.push_back({resolved.substr(from), -1});
}

void CompiledTemplate::AppendTo(std::string& out, std::span<const SlotValue> values) const {
    char buffer[kNumberTextCapacity];
    for (const Piece& piece : m_pieces) {
        out.append(piece.literal);
        if (piece.slot < 0) {
            break;
        }
        const SlotValue& value = values[static_cast<std::size_t>(piece.slot)];
        switch (value.kind) {
        case SlotValue::Int:
            out.append(buffer, FormatInt(value.number, buffer));
            break;
        case SlotValue::Money:
            out.append(buffer, FormatFixed2(value.amount, buffer));
            break;
        case SlotValue::Text:
            out.append(value.text);
            break;
        }
    }
}

std::size_t CompiledTemplate::EstimatedSize(std::size_t textValueSize) const {
    std::size_t size = 0;
    for (const Piece& piece : m_pieces) {
        size +=
            piece.literal.size() + (piece.slot < 0 ? 0 : std::max<std::size_t>(textValueSize, 10));
    }
    return size;
}

void AppendScheduleRows(std::string& document, const AmortizationSchedule& rows,
                        bool bShowAmortization, const ScheduleTemplates& templates,
                        std::string_view currency) {
    const std::size_t count = rows.size();
    if (bShowAmortization && count > 1) {
        document.reserve(document.size() +
                         (count - 1) * templates.periodRow.EstimatedSize(currency.size()) +
                         count / std::max<std::uint32_t>(templates.headerModulus, 1) *
                             (templates.yearTotals.EstimatedSize(currency.size()) +
                              templates.columnHeader.size()) +
                         2048);
    }

    std::int32_t period = 0;
    std::int32_t year = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!bShowAmortization && i > 0) {
            break; // only the grand totals are written
        }
        if (bShowAmortization && i % templates.headerModulus == 1 && i != count - 1) {
            document.append(templates.columnHeader);
        }
        const ScheduleRow& row = rows[i];
        switch (row.kind) {
        case Period:
            if (bShowAmortization) {
                ++period;
                const SlotValue values[] = {
                    SlotValue::OfInt(period), SlotValue::OfMoney(row.interest),
                    SlotValue::OfMoney(row.principal), SlotValue::OfMoney(std::fabs(row.balance)),
                    SlotValue::OfText(currency)};
                templates.periodRow.AppendTo(document, values);
            }
            break;
        case YearTotal:
            if (bShowAmortization) {
                ++year;
                const SlotValue values[] = {
                    SlotValue::OfInt(year), SlotValue::OfMoney(row.interest),
                    SlotValue::OfMoney(row.principal),
                    SlotValue::OfMoney(row.interest + row.principal), SlotValue::OfText(currency)};
                templates.yearTotals.AppendTo(document, values);
                period = 0;
            }
            break;
        case GrandTotal: {
            const SlotValue values[] = {
                SlotValue::OfMoney(row.interest), SlotValue::OfMoney(row.principal),
                SlotValue::OfMoney(row.interest + row.principal), SlotValue::OfText(currency)};
            (bShowAmortization ? templates.grandTotalsWithTitle : templates.grandTotals)
                .AppendTo(document, values);
            break;
        }
        }
    }
}
