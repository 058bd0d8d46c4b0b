#include "report/schedule_csv.h"

#include <cmath>

#include "report/report_text.h"

namespace {

// A figure that rounds to zero is written "0.00", never "-0.00".
void AppendField(std::string& out, double value) {
    out.push_back(',');
    const std::size_t start = out.size();
    AppendFixed2(out, value);
    if (out.compare(start, std::string::npos, "-0.00") == 0) {
        out.erase(start, 1);
    }
}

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
        m_rateText = FormatRate(row.annualRate);
    }
    std::string& out = m_out;
    AppendInt(out, row.period);
    out.push_back(',');
    if (m_calendar) {
        out.append(IsoDate(m_calendar->DateOf(row.period)));
        out.push_back(',');
    }
    AppendInt(out, m_periodsPerYear > 0 ? (row.period - 1) / m_periodsPerYear + 1 : 0);
    out.push_back(',');
    out.append(m_rateText);
    AppendField(out, row.payment);
    AppendField(out, row.interest);
    AppendField(out, row.principal);
    AppendField(out, row.overpayment);
    AppendField(out, std::fabs(row.balance));
    out.append("\r\n");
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
