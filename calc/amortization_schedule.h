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
