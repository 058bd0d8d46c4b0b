#pragma once

#include <cstdint>
#include <vector>

enum RowKind : std::int32_t {
    Period = 0,     // one payment period
    YearTotal = 1,  // the totals of one year of periods
    GrandTotal = 2, // the totals of the whole schedule
};

// One row of an amortization schedule. The balance of total rows is not read
// by anyone; it holds 0.0.
struct ScheduleRow {
    RowKind kind;
    double interest;
    double principal;
    double balance;
};

// The grand total first, then for each year its periods followed by the
// year's totals.
using AmortizationSchedule = std::vector<ScheduleRow>;

// The rows of a level-payment schedule in order, as the reports work them out:
// each period's interest, principal and balance, and after every perYear
// periods the year's totals; the grand totals at the end. Every schedule of
// the reports and the check of its figures walk the same arithmetic.
template <typename Visit>
void WalkSchedule(double ratePerPeriod, double payment, double startingBalance,
                  std::int32_t periods, std::int32_t perYear, Visit&& visit) {
    double balance = startingBalance;
    double yearInterest = 0.0;
    double yearPrincipal = 0.0;
    double grandInterest = 0.0;
    double grandPrincipal = 0.0;
    std::int32_t periodInYear = 0;
    for (std::int32_t i = 0; i < periods; ++i) {
        const double interest = balance * ratePerPeriod;
        const double principal = payment - interest;
        balance = balance - principal;
        visit(ScheduleRow{Period, interest, principal, balance});
        grandInterest = grandInterest + interest;
        grandPrincipal = grandPrincipal + principal;
        yearInterest = yearInterest + interest;
        yearPrincipal = yearPrincipal + principal;
        if (++periodInYear == perYear) { // i mod n == n - 1
            visit(ScheduleRow{YearTotal, yearInterest, yearPrincipal, 0.0});
            yearInterest = 0.0;
            yearPrincipal = 0.0;
            periodInYear = 0;
        }
    }
    visit(ScheduleRow{GrandTotal, grandInterest, grandPrincipal, 0.0});
}
