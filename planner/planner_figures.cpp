#include "planner/planner_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "plan/payment_dates.h"
#include "planner/planner_text.h"
#include "report/plan_comparison.h"

std::int32_t YearOfPeriod(std::int32_t period, std::int32_t periodsPerYear) {
    return periodsPerYear > 0 ? (period - 1) / periodsPerYear + 1 : 0;
}

std::vector<PlanYearTotal> YearTotals(const LoanPlan& plan) {
    std::vector<PlanYearTotal> totals;
    const std::int32_t periodsPerYear = plan.PeriodsPerYear();
    if (periodsPerYear <= 0) {
        return totals;
    }
    totals.reserve(plan.rows.size() / static_cast<std::size_t>(periodsPerYear) + 1);
    for (const PlanRow& row : plan.rows) {
        const std::int32_t year = YearOfPeriod(row.period, periodsPerYear);
        if (totals.empty() || totals.back().year != year) {
            totals.push_back({year, row.period, row.period, 0.0, 0.0, 0.0, 0.0, 0.0});
        }
        PlanYearTotal& total = totals.back();
        total.lastPeriod = row.period;
        total.payment += row.payment;
        total.interest += row.interest;
        total.principal += row.principal;
        total.overpayment += row.overpayment;
        total.closingBalance = row.balance;
    }
    return totals;
}

std::vector<BalancePoint> BalancePoints(const LoanPlan& plan, std::size_t maxPoints) {
    std::vector<BalancePoint> points;
    const std::int32_t periodsPerYear = plan.PeriodsPerYear();
    if (periodsPerYear <= 0 || plan.rows.empty()) {
        return points;
    }
    std::optional<PaymentCalendar> calendar;
    if (plan.startDate) {
        calendar.emplace(*plan.startDate, plan.terms.periodicity);
    }
    const auto at = [&](std::int32_t period) {
        return calendar ? CalendarYears(calendar->DateOf(period))
                        : static_cast<double>(period) / periodsPerYear;
    };
    const std::size_t n = plan.rows.size();
    const std::size_t shown = maxPoints < 2 ? 1 : std::min(n, maxPoints - 1);
    points.reserve(shown + 1);
    points.push_back({at(0), plan.amountFinanced});
    for (std::size_t i = 1; i <= shown; ++i) {
        // The i-th of `shown` evenly spaced periods; the last is always the plan's last.
        const std::size_t index = (i * n) / shown - 1;
        const PlanRow& row = plan.rows[index];
        points.push_back({at(row.period), row.balance});
    }
    return points;
}

YearAxis YearAxisFor(double years, int maxSteps) {
    const double length = std::isfinite(years) && years > 0.0 ? years : 1.0;
    constexpr double kMultiples[] = {1.0, 2.0, 5.0};
    for (double scale = 1.0;; scale *= 10.0) {
        for (const double multiple : kMultiples) {
            const double step = multiple * scale;
            const double ticks = std::ceil(length / step - 1e-9);
            if (ticks <= std::max(maxSteps, 1)) {
                return {0.0, std::max(ticks, 1.0) * step, step};
            }
        }
    }
}

double CalendarYears(const CalendarDate& date) {
    const std::int64_t newYear = DayNumber(CalendarDate{date.year, 1, 1});
    const double days = IsLeapYear(date.year) ? 366.0 : 365.0;
    return date.year + static_cast<double>(DayNumber(date) - newYear) / days;
}

YearAxis CalendarYearAxisFor(double first, double last, int maxSteps) {
    const double start = std::isfinite(first) ? std::floor(first) : 0.0;
    const YearAxis length = YearAxisFor(last - start, maxSteps);
    return {start, start + length.end, length.step};
}

std::vector<std::string> ResultNotes(const PlannerResult& result) {
    std::vector<std::string> notes;
    if (!result.refusal.empty()) {
        return notes;
    }
    const RepaymentPlan& planned = result.planned;
    if (planned.balanceGrows) {
        notes.push_back("Warning: " + std::string(kBalanceGrowsWarning) + " (from period " +
                        GroupedCount(planned.firstGrowingPeriod) + ").");
    }
    if (!planned.allowanceExcesses.empty()) {
        std::string text = AllowanceSummaryText(planned);
        for (const std::string& excess : AllowanceExcessTexts(planned)) {
            text += "\n" + excess;
        }
        notes.push_back(std::move(text));
    }
    return notes;
}
