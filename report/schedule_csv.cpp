#include "report/schedule_csv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "report/report_text.h"

namespace {

// A figure that rounds to zero is written "0.00", never "-0.00". Returns
// the end of what was written at out.
char* PutAmount(char* out, double value) {
    *out++ = ',';
    return out + FormatMoney(value, MoneyForm::Data, out);
}

// The longest row: two counts, a date, the rate and five amounts, each at
// most a number's longest text, their commas and the line end, and the
// room a short text's fixed move needs past the end.
constexpr std::size_t kRowCapacity = 9 * kNumberTextCapacity + ScheduleCsvWriter::kShortText + 16;

// Pieces handed on at about this size: large enough for few writes, small
// enough that a schedule of millions of rows is never held whole.
constexpr std::size_t kPieceBytes = 1 << 16;

// Copies a kept text of size bytes: in one fixed move when it is short (the
// source and the row both have room for kShortText bytes).
char* PutShort(char* out, const char* text, std::size_t size) {
    if (size <= ScheduleCsvWriter::kShortText) {
        std::memcpy(out, text, ScheduleCsvWriter::kShortText);
    } else {
        std::memcpy(out, text, size);
    }
    return out + size;
}

bool SameFigure(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

ScheduleCsvWriter::ScheduleCsvWriter(PayPeriodicity periodicity,
                                     const std::optional<CalendarDate>& startDate,
                                     std::function<bool(std::string_view)> write)
    : m_periodsPerYear(PeriodsPerYear(periodicity)), m_write(std::move(write)) {
    if (startDate) {
        m_calendar.emplace(*startDate, periodicity);
        Append(kDatedScheduleCsvHeader);
    } else {
        Append(kScheduleCsvHeader);
    }
}

void ScheduleCsvWriter::Reserve(std::size_t bytes) {
    if (m_out.size() < bytes + kRowCapacity) {
        m_out.resize(bytes + kRowCapacity);
    }
}

void ScheduleCsvWriter::Append(std::string_view text) {
    Reserve(m_used + text.size());
    std::memcpy(m_out.data() + m_used, text.data(), text.size());
    m_used += text.size();
}

void ScheduleCsvWriter::Add(const PlanRow& row) {
    // The row is written straight behind the text before it, with room for
    // the longest row made beforehand.
    if (m_out.size() < m_used + kRowCapacity) {
        m_out.resize(std::max(2 * m_out.size(), m_used + kRowCapacity));
    }
    char* const start = m_out.data() + m_used;
    char* out = start;
    out += FormatInt(row.period, out);
    *out++ = ',';
    if (m_calendar) {
        const std::string date = IsoDate(m_calendar->DateOf(row.period));
        const std::size_t size = std::min(date.size(), kNumberTextCapacity);
        std::memcpy(out, date.data(), size);
        out += size;
        *out++ = ',';
    }
    out = PutYear(out, row.period);
    if (!SameFigure(row.annualRate, m_rate.value)) {
        m_rate.value = row.annualRate;
        const std::string rate = FormatRate(row.annualRate);
        m_rate.size = std::min(rate.size(), kNumberTextCapacity);
        std::memcpy(m_rate.text, rate.data(), m_rate.size);
    }
    out = PutShort(out, m_rate.text, m_rate.size);
    out = PutKeptAmount(out, row.payment, m_payment);
    out = PutAmount(out, row.interest);
    out = PutAmount(out, row.principal);
    out = PutKeptAmount(out, row.overpayment, m_overpayment);
    out = PutAmount(out, std::fabs(row.balance));
    *out++ = '\r';
    *out++ = '\n';
    m_used += static_cast<std::size_t>(out - start);
    if (m_write && m_used >= kPieceBytes) {
        Flush();
    }
}

char* ScheduleCsvWriter::PutYear(char* out, std::int32_t period) {
    if (period < m_yearFirstPeriod || period > m_yearLastPeriod) {
        const std::int32_t year = m_periodsPerYear > 0 ? (period - 1) / m_periodsPerYear + 1 : 0;
        m_year.size = FormatInt(year, m_year.text);
        m_year.text[m_year.size++] = ',';
        m_yearFirstPeriod = m_periodsPerYear > 0 ? (year - 1) * m_periodsPerYear + 1 : period;
        m_yearLastPeriod = m_periodsPerYear > 0 ? year * m_periodsPerYear : period;
    }
    return PutShort(out, m_year.text, m_year.size);
}

char* ScheduleCsvWriter::PutKeptAmount(char* out, double value, KeptText& kept) {
    if (!SameFigure(value, kept.value)) {
        kept.value = value;
        kept.size = static_cast<std::size_t>(PutAmount(kept.text, value) - kept.text);
    }
    return PutShort(out, kept.text, kept.size);
}

bool ScheduleCsvWriter::Finish() {
    Flush();
    return m_ok;
}

std::string ScheduleCsvWriter::Take() {
    m_out.resize(m_used);
    m_used = 0;
    return std::move(m_out);
}

void ScheduleCsvWriter::Flush() {
    if (m_write && m_used > 0) {
        m_ok = m_ok && m_write(std::string_view(m_out.data(), m_used));
        m_used = 0;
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
