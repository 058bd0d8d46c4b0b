#include "ui/planner/planner_figures.h"

#include <cmath>

#include "ui/planner/planner_text.h"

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
            totals.push_back({year, 0.0, 0.0, 0.0, 0.0, 0.0});
        }
        PlanYearTotal& total = totals.back();
        total.payment += row.payment;
        total.interest += row.interest;
        total.principal += row.principal;
        total.overpayment += row.overpayment;
        total.closingBalance = row.balance;
    }
    return totals;
}

double LastRegularPayment(const LoanPlan& plan) {
    const std::size_t n = plan.rows.size();
    if (n == 0) {
        return 0.0;
    }
    return plan.rows[n >= 2 ? n - 2 : 0].payment;
}

std::vector<BalancePoint> BalancePoints(const LoanPlan& plan, std::size_t maxPoints) {
    std::vector<BalancePoint> points;
    const std::int32_t periodsPerYear = plan.PeriodsPerYear();
    if (periodsPerYear <= 0 || plan.rows.empty()) {
        return points;
    }
    const std::size_t n = plan.rows.size();
    const std::size_t shown = maxPoints < 2 ? 1 : std::min(n, maxPoints - 1);
    points.reserve(shown + 1);
    points.push_back({0.0, plan.amountFinanced});
    for (std::size_t i = 1; i <= shown; ++i) {
        // The i-th of `shown` evenly spaced periods; the last is always the plan's last.
        const std::size_t index = (i * n) / shown - 1;
        const PlanRow& row = plan.rows[index];
        points.push_back({static_cast<double>(row.period) / periodsPerYear, row.balance});
    }
    return points;
}

namespace {

std::string PaidOverText(const LoanPlan& plan) {
    return TermText(static_cast<std::int32_t>(plan.rows.size()), plan.PeriodsPerYear());
}

} // namespace

std::vector<ComparisonLine> ComparisonLines(const PlannerResult& result) {
    std::vector<ComparisonLine> lines;
    if (!result.refusal.empty()) {
        return lines;
    }
    const std::string& currency = result.plan.terms.currency;
    const auto money = [&currency](double value) { return MoneyText(value, currency); };
    const LoanPlan& plan = result.plan;
    const LoanPlan& agreed = result.agreed;
    const double planFirst = plan.rows.empty() ? plan.payment : plan.rows.front().payment;
    const double agreedFirst = agreed.rows.empty() ? agreed.payment : agreed.rows.front().payment;

    lines.push_back({"Payment", money(planFirst), money(agreedFirst)});
    const double planLast = LastRegularPayment(plan);
    const double agreedLast = LastRegularPayment(agreed);
    // Shown to the penny, so a change below half a penny is no change.
    if (money(planLast) != money(planFirst) || money(agreedLast) != money(agreedFirst)) {
        lines.push_back({"Last payment", money(planLast), money(agreedLast)});
    }
    lines.push_back({"Term", PaidOverText(plan), PaidOverText(agreed)});
    lines.push_back({"Total paid", money(plan.TotalPaid()), money(agreed.TotalPaid())});
    lines.push_back({"Total interest", money(plan.totalInterest), money(agreed.totalInterest)});
    lines.push_back({"Interest saved", money(result.interestSaved), ""});
    lines.push_back({"Time saved", TermText(result.periodsSaved, plan.PeriodsPerYear()), ""});
    return lines;
}

std::vector<std::string> ResultNotes(const PlannerResult& result) {
    std::vector<std::string> notes;
    if (!result.refusal.empty()) {
        notes.push_back(result.refusal);
        return notes;
    }
    if (result.balanceGrows) {
        notes.push_back("the payment does not cover the interest: the balance grows");
    }
    const std::vector<std::int32_t>& years = result.allowanceExceededYears;
    if (!years.empty()) {
        std::string text = years.size() == 1 ? "In year " : "In years ";
        for (std::size_t i = 0; i < years.size(); ++i) {
            if (i > 0) {
                text += i + 1 == years.size() ? " and " : ", ";
            }
            text += std::to_string(years[i]);
        }
        text += " the overpayments exceed the yearly allowance.";
        notes.push_back(std::move(text));
    }
    return notes;
}
