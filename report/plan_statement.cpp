#include "report/plan_statement.h"

#include <optional>

#include "calc/money.h"
#include "calc/money_text.h"
#include "plan/payment_dates.h"
#include "report/plan_text.h"

namespace {

// A column of the statement: text padded on the left to a width.
std::string Right(const std::string& text, std::size_t width) {
    // Widths count characters; the currency signs take two or three bytes.
    std::size_t shown = 0;
    for (const char c : text) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

std::string Left(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

} // namespace

StatementYears PlanStatementYears(const RepaymentPlan& result) {
    const LoanPlan& plan = result.plan;
    const std::int32_t perYear = plan.PeriodsPerYear();
    if (plan.rows.empty() || perYear <= 0) {
        return {};
    }
    if (plan.startDate && result.extras.allowanceYear == AllowanceYear::Calendar) {
        const PaymentCalendar calendar(*plan.startDate, plan.terms.periodicity);
        return {calendar.DateOf(1).year, calendar.DateOf(plan.rows.back().period).year, true};
    }
    const std::int64_t years = (std::int64_t{plan.rows.back().period} + perYear - 1) / perYear;
    return {1, static_cast<std::int32_t>(years), false};
}

std::variant<std::string, StatementYearError> PlanStatementText(const RepaymentPlan& result,
                                                                std::int32_t year) {
    const LoanPlan& plan = result.plan;
    const std::string symbol = PlanCurrencySymbol(plan.terms.currency);
    const std::int32_t perYear = plan.PeriodsPerYear();
    std::optional<PaymentCalendar> calendar;
    if (plan.startDate) {
        calendar.emplace(*plan.startDate, plan.terms.periodicity);
    }
    const StatementYears years = PlanStatementYears(result);
    if (years.last < years.first) {
        return StatementYearError{"the plan has no payments"};
    }

    // The rows of the year: [first, end).
    std::size_t first = 0, end = 0;
    std::string title;
    if (years.calendar) {
        if (year < years.first || year > years.last) {
            return StatementYearError{"no payment falls in " + std::to_string(year) +
                                      " (payments from " + std::to_string(years.first) + " to " +
                                      std::to_string(years.last) + ")"};
        }
        while (first < plan.rows.size() && calendar->DateOf(plan.rows[first].period).year < year) {
            ++first;
        }
        end = first;
        while (end < plan.rows.size() && calendar->DateOf(plan.rows[end].period).year == year) {
            ++end;
        }
        title = "Statement for " + std::to_string(year) + ", 1 January to 31 December";
    } else {
        if (year < years.first || year > years.last) {
            return StatementYearError{"year " + std::to_string(year) +
                                      " is not a year of the plan (years 1 to " +
                                      FormatCount(years.last) + ")"};
        }
        first = std::size_t(year - 1) * std::size_t(perYear);
        end = std::min(plan.rows.size(), first + std::size_t(perYear));
        title = "Statement for loan year " + FormatCount(year);
        if (calendar) {
            title += ", " + DayMonthYear(calendar->DateOf(plan.rows[first].period)) + " to " +
                     DayMonthYear(calendar->DateOf(plan.rows[end - 1].period));
        }
    }

    const double broughtForward = first == 0 ? plan.amountFinanced : plan.rows[first - 1].balance;
    const auto when = [&](std::int32_t period) {
        return calendar ? IsoDate(calendar->DateOf(period)) : "Period " + FormatCount(period);
    };
    std::string out = title + "\n";
    out += "Balance brought forward";
    if (calendar) {
        out += " (" + DayMonthYear(calendar->DateOf(first == 0 ? 0 : plan.rows[first - 1].period)) +
               ")";
    }
    // The statement adds up as printed: every figure is taken in the whole
    // pennies it shows, and each row's interest is what takes the balance
    // before it to the balance after it with the row's payment and
    // overpayment. With whole pennies that is the schedule's interest; with
    // full precision it may differ from it by a penny or two.
    Money balance = PrintedMoney(broughtForward);
    out += ": " + FormatMoney(balance, symbol) + "\n\n";

    constexpr std::size_t kDate = 14, kMoney = 15;
    out += Left(calendar ? "Date" : "Payment", kDate) + Right("Payment", kMoney) +
           Right("Interest", kMoney) + Right("Overpayment", kMoney) + Right("Balance", kMoney) +
           "\n";
    Money paid, interest, overpaid;
    for (std::size_t i = first; i < end; ++i) {
        const PlanRow& row = plan.rows[i];
        const Money payment = PrintedMoney(row.payment);
        const Money overpayment = PrintedMoney(row.overpayment);
        const Money after = PrintedMoney(row.balance);
        const Money charged = after - balance + payment + overpayment;
        out += Left(when(row.period), kDate) + Right(FormatMoney(payment, symbol), kMoney) +
               Right(FormatMoney(charged, symbol), kMoney) +
               Right(FormatMoney(overpayment, symbol), kMoney) +
               Right(FormatMoney(after, symbol), kMoney) + "\n";
        paid += payment;
        interest += charged;
        overpaid += overpayment;
        balance = after;
    }
    out += Left("Totals", kDate) + Right(FormatMoney(paid, symbol), kMoney) +
           Right(FormatMoney(interest, symbol), kMoney) +
           Right(FormatMoney(overpaid, symbol), kMoney) + "\n\n";
    out += "Payments made: " + FormatMoney(paid, symbol) + "\n";
    out += "Interest charged: " + FormatMoney(interest, symbol) + "\n";
    out += "Overpayments: " + FormatMoney(overpaid, symbol) + "\n";
    out += "Balance carried forward";
    if (calendar) {
        out += " (" + DayMonthYear(calendar->DateOf(plan.rows[end - 1].period)) + ")";
    }
    out += ": " + FormatMoney(balance, symbol) + "\n";
    return out;
}
