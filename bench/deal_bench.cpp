// Cost of comparing mortgage deals as the deal window and `quillfen-report
// compare` do it: five deals on a £250,000, 35-year loan with a regular
// overpayment, every deal worked out month by month with its APRC, then the
// rows of the comparison as text. Over the default horizon (the 10-year
// fix's 120 months) the 2-, 3- and 5-year fixes get their break-even next
// deals too; BM_CompareFiveDealsWithBreakEvens solves five of them, against a
// 10-year fix, and writes the text with its notes.

#include <string>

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

// Five deals whose fixes end within ten years, each solved for the next deal
// that matches a 10-year fix, with a next deal's fee.
DealComparisonInputs FiveDealsWithBreakEvens() {
    DealComparisonInputs in = FiveDeals();
    in.deals = {
        MakeDeal("2-year fix", 4.19, 24, 999.0, {2.0, 1.0}),
        MakeDeal("2-year fix, no fee", 4.59, 24, 0.0, {2.0, 1.0}),
        MakeDeal("3-year fix", 4.29, 36, 999.0, {3.0, 2.0, 1.0}),
        MakeDeal("5-year fix", 4.49, 60, 1499.0, {5.0, 4.0, 3.0, 2.0, 1.0}),
        MakeDeal("7-year fix", 4.69, 84, 999.0, {5.0, 4.0, 3.0, 2.0, 1.0, 1.0, 1.0}),
        MakeDeal("10-year fix", 4.89, 120, 0.0, {5.0, 5.0, 4.0, 4.0, 3.0, 3.0, 2.0, 2.0, 1.0, 1.0}),
    };
    in.deals[1].cashback = 500.0;
    // The shorter fixes move to this next deal; their break-evens pay its fee.
    in.next = NextDeal{5.0, 999.0};
    return in;
}

void BM_CompareFiveDealsWithBreakEvens(benchmark::State& state) {
    const DealComparisonInputs in = FiveDealsWithBreakEvens();
    std::size_t solved = 0;
    for (auto _ : state) {
        auto compared = CompareDeals(in);
        const DealComparison& comparison = std::get<DealComparison>(compared);
        const std::string text = DealComparisonText(comparison);
        solved = comparison.nextDealBreakEvens.size();
        benchmark::DoNotOptimize(compared);
        benchmark::DoNotOptimize(text);
    }
    state.counters["deals"] = static_cast<double>(in.deals.size());
    state.counters["break-evens"] = static_cast<double>(solved);
}

} // namespace

BENCHMARK(BM_CompareFiveDeals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareFiveDealsWithBreakEvens)->Unit(benchmark::kMillisecond);
