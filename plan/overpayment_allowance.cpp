#include "plan/overpayment_allowance.h"

#include "calc/money.h"
#include "calc/percent.h"
#include "plan/payment_dates.h"
#include <algorithm>

std::vector<AllowanceExcess> FindAllowanceExcesses(const LoanPlan& plan, double percent,
                                                   std::optional<std::int32_t> years,
                                                   bool calendarYears) {
    std::vector<AllowanceExcess> excesses;
    const std::int32_t perYear = plan.PeriodsPerYear();
    if (perYear <= 0) {
        return excesses;
    }
    std::optional<PaymentCalendar> calendar;
    if (calendarYears && plan.startDate) {
        calendar.emplace(*plan.startDate, plan.terms.periodicity);
    }
    const std::int32_t firstYear = calendar ? calendar->DateOf(1).year : 0;
    // The row after the year that begins at row `first`.
    const auto yearEnd = [&](std::size_t first) {
        if (!calendar) {
            return std::min(plan.rows.size(), first + std::size_t(perYear));
        }
        const std::int32_t year = calendar->DateOf(plan.rows[first].period).year;
        std::size_t end = first + 1;
        while (end < plan.rows.size() && calendar->DateOf(plan.rows[end].period).year == year) {
            ++end;
        }
        return end;
    };
    double startBalance = plan.amountFinanced;
    std::int32_t yearNumber = 0;
    for (std::size_t first = 0; first < plan.rows.size();) {
        const std::int32_t calendarYear =
            calendar ? calendar->DateOf(plan.rows[first].period).year : 0;
        yearNumber = calendar ? calendarYear - firstYear + 1 : yearNumber + 1;
        if (years && yearNumber > *years) {
            break;
        }
        const std::size_t end = yearEnd(first);
        double overpaid = 0.0;
        for (std::size_t i = first; i < end; ++i) {
            overpaid = overpaid + plan.rows[i].overpayment;
        }
        // Compared in pounds, as the excess records them.
        const double allowance =
            Money::FromPounds((percent * startBalance) * kPercent, Rounding::Nearest).Pounds();
        const double overpaidToThePenny = Money::FromPounds(overpaid, Rounding::Nearest).Pounds();
        if (overpaidToThePenny > allowance) {
            excesses.push_back(
                {yearNumber, startBalance, allowance, overpaidToThePenny, calendarYear});
        }
        startBalance = plan.rows[end - 1].balance;
        first = end;
    }
    return excesses;
}
