#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plan/loan_plan.h"
#include "plan/payment_dates.h"
#include "report/report_text.h"

// The schedule of a plan as a spreadsheet file: UTF-8 without a byte-order
// mark, comma separated, CRLF line ends, a header row, then one row per
// period paid. Amounts are written as "%.2f" in the "C" locale with no
// currency symbol and no grouping; the rate with as many decimals as it
// needs ("%.15g"). The balance is written as the reports show it, as a
// magnitude, so "-0.00" never appears. Year totals are left to the
// spreadsheet. A plan with a start date has a Date column after Period.
inline constexpr std::string_view kScheduleCsvHeader =
    "Period,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n";

// With a start date, each payment's date (YYYY-MM-DD) follows its period.
inline constexpr std::string_view kDatedScheduleCsvHeader =
    "Period,Date,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n";

std::string ScheduleCsv(const LoanPlan& plan);

// The same text made row by row: whole in Take() without a write function,
// or handed to write in pieces of about 64 KB as the rows come, so that a
// schedule of millions of rows is never held whole. write returns false once
// the bytes cannot be written; Ok() then turns false and Finish() says so.
class ScheduleCsvWriter {
public:
    ScheduleCsvWriter(PayPeriodicity periodicity, const std::optional<CalendarDate>& startDate,
                      std::function<bool(std::string_view)> write = {});

    void Reserve(std::size_t bytes);
    void Add(const PlanRow& row);
    bool Ok() const { return m_ok; }
    bool Finish();
    std::string Take();

    // Room a text kept from row to row has, beyond what a figure needs, so
    // that it is copied into a row in one move of a fixed size.
    static constexpr std::size_t kShortText = 32;

private:
    // The text of a figure that mostly repeats from row to row (the rate,
    // the level payment, a zero overpayment, the year), kept until the figure
    // changes: writing figures is most of a row's cost.
    struct KeptText {
        double value = std::nan("");
        std::size_t size = 0;
        char text[kNumberTextCapacity + kShortText] = {};
    };
    static char* PutKeptAmount(char* out, double value, KeptText& kept);
    char* PutYear(char* out, std::int32_t period);
    void Append(std::string_view text);
    void Flush();

    std::int32_t m_periodsPerYear;
    std::optional<PaymentCalendar> m_calendar;
    std::function<bool(std::string_view)> m_write;
    // The text not yet handed on is m_out's first m_used bytes; the rest is
    // room for the next row.
    std::string m_out;
    std::size_t m_used = 0;
    KeptText m_rate;
    KeptText m_payment;
    KeptText m_overpayment;
    KeptText m_year;
    std::int32_t m_yearFirstPeriod = 1;
    std::int32_t m_yearLastPeriod = 0; // none written yet
    bool m_ok = true;
};

// The plan's schedule CSV handed to write in pieces; false when write failed.
bool WriteScheduleCsv(const LoanPlan& plan, const std::function<bool(std::string_view)>& write);
