// The time from changing one cell of a deal in the deal comparison window
// until the new comparison is painted: five deals on a £250,000 loan over 35
// years with a regular overpayment. Beside it, the comparison alone as the
// window's worker computes it (every deal, the texts and the chart's points),
// without the window. Google Benchmark with manual timing for the window:
// each iteration is timed from the edit to the paint of the comparison table
// and the chart. Runs on the offscreen platform by itself.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/calculator_dlg.h"
#include "paint_watch.h"
#include "platform/settings_location.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_cost_chart_view.h"
#include "ui/deals/deal_table_model.h"
#include "ui/deals/deal_window_result.h"

namespace {

Deal MakeDeal(const char* name, double rate, std::int32_t months, double fee) {
    Deal deal;
    deal.name = name;
    deal.initialRate = rate;
    deal.initialMonths = months;
    deal.reversionRate = 7.99;
    deal.productFee = fee;
    deal.earlyRepaymentCharges = {5, 4, 3, 2, 1};
    deal.overpaymentAllowance = 10.0;
    return deal;
}

DealComparisonInputs FiveDeals() {
    DealComparisonInputs inputs;
    inputs.amount = 250000;
    inputs.years = 35;
    inputs.currency = "pound";
    inputs.deals = {MakeDeal("2-year fix", 4.19, 24, 999), MakeDeal("3-year fix", 4.29, 36, 999),
                    MakeDeal("5-year fix", 4.49, 60, 0), MakeDeal("10-year fix", 4.79, 120, 0),
                    MakeDeal("Tracker", 0, 0, 0)};
    inputs.deals[4].reversionRate = 5.2;
    inputs.overpayments.overpayment = 250;
    return inputs;
}

void BM_CompareFiveDeals(benchmark::State& state) {
    const DealComparisonInputs inputs = FiveDeals();
    if (const auto refusal = ComputeDealWindowResult(inputs).refusal) {
        state.SkipWithError(refusal->problem.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeDealWindowResult(inputs));
    }
    state.SetLabel("5 deals, 35 years, overpaying");
}

void BM_EditOneDealCell(benchmark::State& state) {
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    window.OnToolsCompareDeals();
    DealComparisonWindow* deals = window.m_pDeals;
    int shown = 0;
    QObject::connect(deals, &DealComparisonWindow::ResultShown, [&shown] { ++shown; });
    deals->ShowInputs(FiveDeals());
    while (deals->IsBusy() || deals->Result() == nullptr) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The initial rate of the third deal, as the cell is left after typing.
    DealTableModel* model = deals->DealsModel();
    const QModelIndex cell = model->index(DealTableModel::InitialRate, 2);
    bool up = true;
    for (auto _ : state) {
        const int before = shown;
        QEventLoop loop;
        PaintWatch watch(
            {deals->ResultsView()->viewport(), deals->Chart()->viewport()},
            [&shown, before] { return shown > before; }, &loop);
        QElapsedTimer clock;
        clock.start();
        model->setData(cell, up ? QStringLiteral("4.59") : QStringLiteral("4.49"));
        loop.exec();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        up = !up;
    }
    state.SetLabel("5 deals, 35 years, overpaying");
    deals->close();
}

BENCHMARK(BM_CompareFiveDeals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditOneDealCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    // The window opens as at a first start, and the user's settings stay as they are.
    const QTemporaryDir settings;
    KeepSettingsIn(settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
