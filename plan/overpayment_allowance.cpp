#include "plan/overpayment_allowance.h"

#include <algorithm>
#include <cmath>

#include "calc/percent.h"

namespace {

double ToPenny(double amount) { return std::round(amount * 100.0) / 100.0; }

} // namespace

std::vector<AllowanceExcess> FindAllowanceExcesses(const LoanPlan& plan, double percent,
                                                   std::optional<std::int32_t> years) {
    std::vector<AllowanceExcess> excesses;
    const std::int32_t perYear = plan.PeriodsPerYear();
    if (perYear <= 0) {
        return excesses;
    }
    std::size_t checked = plan.rows.size();
    if (years) {
        checked = std::min(checked, std::size_t(std::max(*years, 0)) * std::size_t(perYear));
    }
    double startBalance = plan.amountFinanced;
    for (std::size_t first = 0; first < checked; first += std::size_t(perYear)) {
        const std::size_t end = std::min(checked, first + std::size_t(perYear));
        double overpaid = 0.0;
        for (std::size_t i = first; i < end; ++i) {
            overpaid = overpaid + plan.rows[i].overpayment;
        }
        const double allowance = ToPenny((percent * startBalance) * kPercent);
        if (ToPenny(overpaid) > allowance) {
            excesses.push_back({static_cast<std::int32_t>(first / std::size_t(perYear)) + 1,
                                startBalance, allowance, ToPenny(overpaid)});
        }
        startBalance = plan.rows[end - 1].balance;
    }
    return excesses;
}
