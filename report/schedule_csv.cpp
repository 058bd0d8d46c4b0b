#include "report/schedule_csv.h"

#include <cmath>

#include "plan/payment_dates.h"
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

} // namespace

std::string ScheduleCsv(const LoanPlan& plan) {
    std::string out;
    // About 70 bytes a row for ordinary figures; the string grows for longer ones.
    out.reserve(kScheduleCsvHeader.size() + plan.rows.size() * 72);
    std::optional<PaymentCalendar> calendar;
    if (plan.startDate) {
        calendar.emplace(*plan.startDate, plan.terms.periodicity);
        out.append(kDatedScheduleCsvHeader);
    } else {
        out.append(kScheduleCsvHeader);
    }

    const std::int32_t periodsPerYear = plan.PeriodsPerYear();
    double shownRate = std::nan("");
    std::string rateText;
    for (const PlanRow& row : plan.rows) {
        // Rates change rarely, so the text is kept until the rate does.
        if (!(row.annualRate == shownRate) || std::signbit(row.annualRate) != std::signbit(shownRate)) {
            shownRate = row.annualRate;
            rateText = FormatRate(row.annualRate);
        }
        AppendInt(out, row.period);
        out.push_back(',');
        if (calendar) {
            out.append(IsoDate(calendar->DateOf(row.period)));
            out.push_back(',');
        }
        AppendInt(out, periodsPerYear > 0 ? (row.period - 1) / periodsPerYear + 1 : 0);
        out.push_back(',');
        out.append(rateText);
        AppendField(out, row.payment);
        AppendField(out, row.interest);
        AppendField(out, row.principal);
        AppendField(out, row.overpayment);
        AppendField(out, std::fabs(row.balance));
        out.append("\r\n");
    }
    return out;
}
