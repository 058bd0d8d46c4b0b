// Cost of a repayment plan beside the plain schedule of the same loan: a
// weekly loan of 40 and 400 years with a monthly overpayment and three rate
// changes, in full precision and in whole pennies.

#include <benchmark/benchmark.h>

#include "plan/repayment_plan.h"
#include "report/agreed_plan.h"

namespace {

LoanTerms WeeklyLoan(std::int32_t years) {
    LoanTerms terms = DefaultLoanTerms(); // 250,000 at 8 %
    terms.years = years;
    terms.periodicity = Weekly;
    return terms;
}

// 200 overpaid in the first week of every month, and the rate 6.5 % from the
// third year, 9 % from the sixth and 7 % from the eleventh.
PlanExtras MonthlyOverpaymentAndThreeRateChanges(std::int32_t years, OverpaymentMode mode) {
    PlanExtras extras;
    for (std::int32_t month = 0; month < years * 12; ++month) {
        extras.lumpSums.push_back({month * 52 / 12 + 1, 200.0});
    }
    extras.rateChanges = {{2 * 52 + 1, 6.5}, {5 * 52 + 1, 9.0}, {10 * 52 + 1, 7.0}};
    extras.mode = mode;
    return extras;
}

void BM_RepaymentPlan(benchmark::State& state) {
    const auto years = static_cast<std::int32_t>(state.range(0));
    const auto mode = static_cast<OverpaymentMode>(state.range(1));
    const LoanTerms terms = WeeklyLoan(years);
    PlanExtras extras = MonthlyOverpaymentAndThreeRateChanges(years, mode);
    extras.wholePennies = state.range(2) != 0;
    std::int32_t periodsPaid = 0;
    for (auto _ : state) {
        auto plan = ComputeRepaymentPlan(terms, extras);
        periodsPaid = std::get<RepaymentPlan>(plan).PeriodsPaid();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["periods"] = static_cast<double>(years * 52);
    state.counters["paid"] = static_cast<double>(periodsPaid);
}

void BM_AgreedPlan(benchmark::State& state) {
    const LoanTerms terms = WeeklyLoan(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        LoanPlan plan = ComputeAgreedPlan(terms);
        benchmark::DoNotOptimize(plan);
    }
    state.counters["periods"] = static_cast<double>(terms.years * 52);
}

} // namespace

// Arguments: years, mode (0 shorten the term, 1 lower the payment), whole
// pennies (1) or full precision (0).
BENCHMARK(BM_RepaymentPlan)
    ->ArgNames({"years", "lower", "pennies"})
    ->ArgsProduct({{40, 400}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The plain schedule of the same loans, as the reports compute it.
BENCHMARK(BM_AgreedPlan)->ArgNames({"years"})->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

namespace {

// A 40-year weekly plan as it is, with a start date, and with interest by the
// day on those dates: the cost the calendar adds.
void BM_DatedPlan(benchmark::State& state) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = 40;
    terms.periodicity = static_cast<PayPeriodicity>(state.range(1));
    PlanExtras extras;
    const std::int32_t perYear = PeriodsPerYear(terms.periodicity);
    extras.rateChanges = {{2 * perYear + 1, 5.5}, {5 * perYear + 1, 4.75}, {10 * perYear + 1, 6.0}};
    if (state.range(0) >= 1) {
        extras.startDate = CalendarDate{2025, 3, 15};
    }
    if (state.range(0) == 2) {
        extras.interestBasis = InterestBasis::Daily;
    }
    for (auto _ : state) {
        auto plan = ComputeRepaymentPlan(terms, extras);
        if (!std::holds_alternative<RepaymentPlan>(plan)) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(plan);
    }
}

// dates: 0 none, 1 a start date, 2 a start date and daily interest.
BENCHMARK(BM_DatedPlan)
    ->ArgNames({"dates", "periodicity"})
    ->ArgsProduct({{0, 1, 2}, {Weekly, Monthly}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
