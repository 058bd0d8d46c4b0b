// Cost of building whole reports, loan and mortgage, from the default loan to
// a 400-year weekly schedule of several megabytes, and of the schedule as CSV.

#include <benchmark/benchmark.h>

#include "calc/loan_terms.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/schedule_csv.h"

namespace {

void BM_LoanReport(benchmark::State& state) {
    const auto years = static_cast<std::int32_t>(state.range(0));
    const auto periodicity = static_cast<PayPeriodicity>(state.range(1));
    const bool amortization = state.range(2) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        CLoanCalculator calculator(250000.0, 8.0, years, periodicity);
        std::string report = calculator.BuildReport("$", amortization);
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_MortgageReport(benchmark::State& state) {
    const auto years = static_cast<std::int32_t>(state.range(0));
    const bool amortization = state.range(1) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        CMortgagePaymentCalculator calculator(150000.0, 5.0, years, Monthly, 15.0);
        std::string report = calculator.BuildReport("&#8364;", amortization);
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

} // namespace

// Arguments: years, periodicity, amortization shown.
BENCHMARK(BM_LoanReport)
    ->ArgNames({"years", "periodicity", "amortization"})
    ->Args({15, Monthly, 0})
    ->Args({15, Monthly, 1})
    ->Args({40, Weekly, 1})
    ->Args({400, Weekly, 1})
    ->Unit(benchmark::kMicrosecond);

// Arguments: years, amortization shown. 163 and 1634 years give as many rows
// as the 40- and 400-year weekly loans.
BENCHMARK(BM_MortgageReport)
    ->ArgNames({"years", "amortization"})
    ->Args({15, 0})
    ->Args({15, 1})
    ->Args({163, 1})
    ->Args({1634, 1})
    ->Unit(benchmark::kMicrosecond);

// The schedule as CSV against the HTML report with its schedule, for the same
// loan (the loan page's 250,000 at 8 %): the schedule worked out and written
// row by row in pieces, as `--format csv` does (BM_ScheduleCsvStreamed), and
// the whole text of a plan already kept (BM_ScheduleCsv, as the windows'
// export does). Arguments: years, periodicity.
namespace {
void BM_ScheduleCsvStreamed(benchmark::State& state) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = static_cast<std::int32_t>(state.range(0));
    terms.periodicity = static_cast<PayPeriodicity>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        ScheduleCsvWriter csv(terms.periodicity, std::nullopt, [&bytes](std::string_view piece) {
            bytes += piece.size();
            benchmark::DoNotOptimize(piece.data());
            return true;
        });
        WalkAgreedPlan(terms, [&csv](const PlanRow& row) { csv.Add(row); });
        csv.Finish();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ScheduleCsv(benchmark::State& state) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = static_cast<std::int32_t>(state.range(0));
    terms.periodicity = static_cast<PayPeriodicity>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = ScheduleCsv(ComputeAgreedPlan(terms));
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
} // namespace

BENCHMARK(BM_ScheduleCsvStreamed)
    ->ArgNames({"years", "periodicity"})
    ->Args({15, Monthly})
    ->Args({40, Weekly})
    ->Args({400, Weekly})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ScheduleCsv)
    ->ArgNames({"years", "periodicity"})
    ->Args({15, Monthly})
    ->Args({40, Weekly})
    ->Args({400, Weekly})
    ->Unit(benchmark::kMicrosecond);
