// Cost of a settlement figure as `quillfen-report settle` works it out: a
// £20,000 agreement repaid weekly over 7 years (364 instalments), its APR
// solved, then settled in full with a month's deferment; beside the same with
// the statement written, every instalment counted in it.

#include <benchmark/benchmark.h>

#include "plan/credit_agreement.h"
#include "plan/early_settlement.h"
#include "report/settlement_text.h"

namespace {

CreditAgreementInputs SevenYearsWeekly() {
    CreditAgreementInputs in;
    in.amount = 20000.0;
    in.instalments = 364;
    in.annualRate = 8.9;
    in.periodicity = Weekly;
    in.fee = 250.0;
    in.start = {2025, 1, 6};
    return in;
}

SettlementRequest AfterTwoYears() {
    SettlementRequest request;
    request.timing = SettlementTiming::Request;
    request.date = {2027, 1, 4};
    request.deferment = Deferment::Month;
    return request;
}

void BM_SettlementFigureSevenYearsWeekly(benchmark::State& state) {
    const CreditAgreementInputs in = SevenYearsWeekly();
    const SettlementRequest request = AfterTwoYears();
    for (auto _ : state) {
        const auto agreement = MakeCreditAgreement(in);
        const auto settled = SettleEarly(std::get<CreditAgreement>(agreement), request);
        benchmark::DoNotOptimize(std::get<EarlySettlement>(settled).settlementFigure);
    }
}
BENCHMARK(BM_SettlementFigureSevenYearsWeekly)->Unit(benchmark::kMicrosecond);

void BM_SettlementStatementSevenYearsWeekly(benchmark::State& state) {
    const CreditAgreementInputs in = SevenYearsWeekly();
    const SettlementRequest request = AfterTwoYears();
    for (auto _ : state) {
        const auto agreement = MakeCreditAgreement(in);
        const CreditAgreement& made = std::get<CreditAgreement>(agreement);
        const auto settled = SettleEarly(made, request);
        std::string text = SettlementText(made, std::get<EarlySettlement>(settled), "pound");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SettlementStatementSevenYearsWeekly)->Unit(benchmark::kMicrosecond);

} // namespace
