// The planner's schedule table as Qt's item views rely on it: Qt's model
// tester watches every change of plan (none, a plan, one with dates and so a
// Date column, a longer one, none again) and stops the program at the first
// rule broken (row and column counts, indexes, parents, signals).

#include <memory>

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "calc/loan_terms.h"
#include "planner/planner_model.h"
#include "ui/planner/schedule_table_model.h"

namespace {

std::shared_ptr<const PlannerResult> ResultOf(std::int32_t years, PayPeriodicity periodicity,
                                              std::optional<CalendarDate> start = {}) {
    PlannerInputs inputs;
    inputs.terms = DefaultLoanTerms();
    inputs.terms.years = years;
    inputs.terms.periodicity = periodicity;
    inputs.extras.startDate = start;
    auto result = std::make_shared<PlannerResult>(ComputePlannerResult(inputs));
    EXPECT_EQ(result->refusal, "");
    return result;
}

TEST(ScheduleTableModel, KeepsQtsModelRulesThroughEveryChangeOfPlan) {
    ScheduleTableModel model;
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int plainColumns = model.columnCount();

    model.SetResult(ResultOf(2, Monthly));
    const int twoYears = model.rowCount();
    EXPECT_GT(twoYears, 24); // the payments and the year totals
    model.SetResult(ResultOf(2, Monthly, CalendarDate{2027, 1, 31}));
    EXPECT_EQ(model.columnCount(), plainColumns + 1);
    EXPECT_GE(model.rowCount(), twoYears);
    model.SetResult(ResultOf(30, Weekly));
    EXPECT_EQ(model.columnCount(), plainColumns);
    EXPECT_GT(model.rowCount(), 30 * 52);
    model.SetResult(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
