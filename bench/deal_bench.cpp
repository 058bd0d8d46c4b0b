// Cost of comparing mortgage deals as the deal window and `quillfen-report
// compare` do it: five deals on a £250,000, 35-year loan with a regular
// overpayment, every deal worked out month by month with its APRC, then the
// rows of the comparison as text.

#include <benchmark/benchmark.h>

#include "plan/deal_comparison.h"
#include "report/deal_comparison_text.h"

namespace {

Deal MakeDeal(const char* name, double rate, std::int32_t months, double fee,
              std::vector<double> charges) {
    Deal deal;
    deal.name = name;
    deal.initialRate = rate;
    deal.initialMonths = months;
    deal.reversionRate = 7.99;
    deal.productFee = fee;
    deal.earlyRepaymentCharges = std::move(charges);
    deal.overpaymentAllowance = 10.0;
    return deal;
}

DealComparisonInputs FiveDeals() {
    DealComparisonInputs in;
    in.amount = 250000.0;
    in.years = 35;
    in.currency = "pound";
    in.deals = {
        MakeDeal("2-year fix", 4.19, 24, 999.0, {2.0, 1.0}),
        MakeDeal("3-year fix", 4.29, 36, 999.0, {3.0, 2.0, 1.0}),
        MakeDeal("5-year fix", 4.49, 60, 1499.0, {5.0, 4.0, 3.0, 2.0, 1.0}),
        MakeDeal("10-year fix", 4.89, 120, 0.0, {5.0, 5.0, 4.0, 4.0, 3.0, 3.0, 2.0, 2.0, 1.0, 1.0}),
        MakeDeal("Tracker", 0.0, 0, 0.0, {}),
    };
    in.deals.back().reversionRate = 5.35;
    in.overpayments.overpayment = 200.0;
    return in;
}

void BM_CompareFiveDeals(benchmark::State& state) {
    const DealComparisonInputs in = FiveDeals();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto compared = CompareDeals(in);
        const std::vector<DealRow> shown = DealComparisonRows(std::get<DealComparison>(compared));
        rows = shown.size();
        benchmark::DoNotOptimize(compared);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["deals"] = static_cast<double>(in.deals.size());
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

BENCHMARK(BM_CompareFiveDeals)->Unit(benchmark::kMillisecond);
