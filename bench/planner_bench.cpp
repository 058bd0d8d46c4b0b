// Time to open the repayment planner from Tools > Repayment planner... until
// its chart and schedule are painted with the first result, beside the
// report window (with the amortization schedule) for the same loan from
// building the report until it is painted; and the time from changing the
// overpayment of a 40-year weekly plan until the new plan is painted.
// Google Benchmark with manual timing: each iteration is timed from the
// action to the paint. Runs on the offscreen platform by itself.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "app/calculator_dlg.h"
#include "paint_watch.h"
#include "platform/control_id.h"
#include "platform/settings_location.h"
#include "platform/standard_ids.h"
#include "report/currency.h"
#include "report/payment_calculators.h"
#include "res/page_templates.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/planner_window.h"
#include "ui/report_dialog.h"

namespace {

enum Case { DefaultMortgage, Loan40YearsWeekly };

const char* CaseName(int c) {
    return c == DefaultMortgage ? "default mortgage" : "40-year weekly loan";
}

// The main window with the case's page in front and its fields filled.
void PrepareWindow(CCalculatorDlg& window, int c) {
    window.OpenWithoutWaiting();
    if (c == Loan40YearsWeekly) {
        window.m_sheet->setCurrentWidget(&window.m_pageLoan);
        qobject_cast<QLineEdit*>(FindControl(&window.m_pageLoan, IDC_YEARS))->setText("40");
        qobject_cast<QComboBox*>(FindControl(&window.m_pageLoan, IDC_PERIODICITY))
            ->setCurrentText("Weekly");
    }
}

QAction* PlannerAction(CCalculatorDlg& window) {
    for (QAction* menu : window.findChildren<QMenuBar*>().front()->actions()) {
        if (menu->text() == QLatin1String("Tools")) {
            return menu->menu()->actions().front();
        }
    }
    return nullptr;
}

// Opens the planner through the menu and returns the milliseconds until its
// chart and schedule have painted the first result.
double OpenPlannerOnce(CCalculatorDlg& window) {
    QAction* action = PlannerAction(window);
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    action->trigger();
    PlannerWindow* planner = window.m_pPlanner;
    PaintWatch watch(
        {planner->Chart()->viewport(), planner->ScheduleView()->viewport()},
        [planner] { return planner->Result() != nullptr; }, &loop);
    loop.exec();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    planner->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

void BM_OpenPlanner(benchmark::State& state) {
    CCalculatorDlg window;
    PrepareWindow(window, static_cast<int>(state.range(0)));
    state.SetLabel(CaseName(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.SetIterationTime(OpenPlannerOnce(window) / 1e3);
    }
}

// The report window as "Calculate" opens it with "Show amortization": the
// report built from the page's terms, then the window until its view has
// painted the report.
void BM_OpenReportWindow(benchmark::State& state) {
    CCalculatorDlg window;
    const int c = static_cast<int>(state.range(0));
    PrepareWindow(window, c);
    const LoanTerms terms = c == DefaultMortgage ? *window.m_pageMortgage.ReadTermsForPlan()
                                                 : *window.m_pageLoan.ReadTermsForPlan();
    state.SetLabel(CaseName(c));
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        CReportDialog dialog;
        dialog.SetHtml(
            NewCalculator(terms)->BuildReport(CurrencySymbolFromName(terms.currency), true));
        PaintWatch watch(
            {dialog.Browser().viewport()}, [&] { return dialog.Browser().HasLoadedDocument(); },
            &loop);
        dialog.OpenWithoutWaiting();
        loop.exec();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        dialog.done(IDOK);
    }
}

// Types a new regular overpayment into an open 40-year weekly plan and waits
// for the new plan's chart and schedule to be painted.
void BM_ChangeOverpayment(benchmark::State& state) {
    CCalculatorDlg window;
    PrepareWindow(window, Loan40YearsWeekly);
    OpenPlannerOnce(window); // warm
    PlannerAction(window)->trigger();
    PlannerWindow* planner = window.m_pPlanner;
    {
        QEventLoop loop;
        PaintWatch watch(
            {planner->Chart()->viewport(), planner->ScheduleView()->viewport()},
            [planner] { return planner->Result() != nullptr; }, &loop);
        loop.exec();
    }
    auto* overpayment = planner->findChild<QLineEdit*>(QStringLiteral("overpayment"));
    int shown = 0;
    QObject::connect(planner, &PlannerWindow::ResultShown, [&shown] { ++shown; });
    int amount = 100;
    for (auto _ : state) {
        const int before = shown;
        QEventLoop loop;
        PaintWatch watch(
            {planner->Chart()->viewport(), planner->ScheduleView()->viewport()},
            [&] { return shown > before; }, &loop);
        QElapsedTimer clock;
        clock.start();
        overpayment->setText(QString::number(amount));
        loop.exec();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        amount = amount == 100 ? 250 : 100;
    }
    state.SetLabel(CaseName(Loan40YearsWeekly));
    planner->close();
}

BENCHMARK(BM_OpenPlanner)
    ->Arg(DefaultMortgage)
    ->Arg(Loan40YearsWeekly)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_OpenReportWindow)
    ->Arg(DefaultMortgage)
    ->Arg(Loan40YearsWeekly)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ChangeOverpayment)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    // The windows open as at a first start, and the user's settings stay as they are.
    const QTemporaryDir settings;
    KeepSettingsIn(settings.path());
    {
        // Fonts, style, Qt Charts and the first windows cost once per process.
        CCalculatorDlg window;
        PrepareWindow(window, DefaultMortgage);
        OpenPlannerOnce(window);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
