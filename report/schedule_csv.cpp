#include "report/schedule_csv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "report/report_text.h"

namespace {

// A figure that rounds to zero is written "0.00", never "-0.00". Returns
// the end of what was written at out.
char* PutAmount(char* out, double value) {
    *out++ = ',';
    std::size_t size = FormatFixed2(value, out);
    if (size == 5 && std::memcmp(out, "-0.00", 5) == 0) {
        std::memmove(out, out + 1, 4);
        size = 4;
    }
    return out + size;
}

// The longest row: two counts, a date, the rate and five amounts, each at
// most a number's longest text, their commas and the line end.
constexpr std::size_t kRowCapacity = 9 * kNumberTextCapacity + 16;

// Pieces handed on at about this size: large enough for few writes, small
// enough that a schedule of millions of rows is never held whole.
constexpr std::size_t kPieceBytes = 1 << 16;

} // namespace

ScheduleCsvWriter::ScheduleCsvWriter(PayPeriodicity periodicity,
                                     const std::optional<CalendarDate>& startDate,
                                     std::function<bool(std::string_view)> write)
    : m_periodsPerYear(PeriodsPerYear(periodicity)), m_write(std::move(write)) {
    if (startDate) {
        m_calendar.emplace(*startDate, periodicity);
        m_out.append(kDatedScheduleCsvHeader);
    } else {
        m_out.append(kScheduleCsvHeader);
    }
}

void ScheduleCsvWriter::Add(const PlanRow& row) {
    // Rates change rarely, so the text is kept until the rate does.
    if (!(row.annualRate == m_shownRate) ||
        std::signbit(row.annualRate) != std::signbit(m_shownRate)) {
        m_shownRate = row.annualRate;
        m_rateText = FormatRate(row.annualRate).substr(0, kNumberTextCapacity);
    }
    // The row is made in one buffer and appended once: most of its cost is
    // the writing of its figures, not their bytes.
    char text[kRowCapacity];
    char* out = text;
    out += FormatInt(row.period, out);
    *out++ = ',';
    if (m_calendar) {
        const std::string date = IsoDate(m_calendar->DateOf(row.period));
        const std::size_t size = std::min(date.size(), kNumberTextCapacity);
        std::memcpy(out, date.data(), size);
        out += size;
        *out++ = ',';
    }
    out += FormatInt(m_periodsPerYear > 0 ? (row.period - 1) / m_periodsPerYear + 1 : 0, out);
    *out++ = ',';
    std::memcpy(out, m_rateText.data(), m_rateText.size());
    out += m_rateText.size();
    out = PutAmount(out, row.payment);
    out = PutAmount(out, row.interest);
    out = PutAmount(out, row.principal);
    out = PutAmount(out, row.overpayment);
    out = PutAmount(out, std::fabs(row.balance));
    *out++ = '\r';
    *out++ = '\n';
    m_out.append(text, static_cast<std::size_t>(out - text));
    if (m_write && m_out.size() >= kPieceBytes) {
        Flush();
    }
}

bool ScheduleCsvWriter::Finish() {
    Flush();
    return m_ok;
}

void ScheduleCsvWriter::Flush() {
    if (m_write && !m_out.empty()) {
        m_ok = m_ok && m_write(m_out);
        m_out.clear();
    }
}

std::string ScheduleCsv(const LoanPlan& plan) {
    ScheduleCsvWriter writer(plan.terms.periodicity, plan.startDate);
    // About 70 bytes a row for ordinary figures; the string grows for longer ones.
    writer.Reserve(kScheduleCsvHeader.size() + plan.rows.size() * 72);
    for (const PlanRow& row : plan.rows) {
        writer.Add(row);
    }
    return writer.Take();
}

bool WriteScheduleCsv(const LoanPlan& plan, const std::function<bool(std::string_view)>& write) {
    ScheduleCsvWriter writer(plan.terms.periodicity, plan.startDate, write);
    for (const PlanRow& row : plan.rows) {
        if (!writer.Ok()) {
            break;
        }
        writer.Add(row);
    }
    return writer.Finish();
}
