// The longest time the window's thread does not turn its event loop while
// the planner and the deal comparison show a long monthly loan (100, 5,000
// and 76,923 years: the longest the planner accepts is 4,000,000 payments).
// A 10 ms ticker stands for input; each measure runs from the action until
// the windows have painted its result. Runs on the offscreen platform by
// itself; prints one line per measure:
//   N years WHAT: MS ms, longest stall MS ms
// "--years N" measures an N-year loan only.

#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "app/calculator_dlg.h"
#include "paint_watch.h"
#include "platform/control_id.h"
#include "platform/settings_location.h"
#include "res/page_templates.h"
#include "stall_watch.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_cost_chart_view.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/plan_statement_dialog.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_window.h"

namespace {

using Figures = StallFigures;

// Runs act, then the event loop until every widget of watched() has painted
// while done() holds: how long it took and the longest stall meanwhile.
Figures Watch(const std::function<void()>& act,
              const std::function<std::vector<QWidget*>()>& watched,
              const std::function<bool()>& done) {
    const StallWatch stalls;
    act();
    QEventLoop loop;
    PaintWatch watch(watched(), done, &loop);
    for (QWidget* widget : watched()) {
        widget->update();
    }
    loop.exec();
    return stalls.Figures();
}

void Print(int years, const char* what, const Figures& figures) {
    std::printf("%d years %s: %lld ms, longest stall %lld ms\n", years, what,
                static_cast<long long>(figures.ms), static_cast<long long>(figures.longestStallMs));
    std::fflush(stdout);
}

std::vector<QWidget*> PlannerViews(const PlannerWindow* planner) {
    return {planner->Chart()->viewport(), planner->ScheduleView()->viewport()};
}

void SetPageYears(CCalculatorDlg& window, int years) {
    qobject_cast<QLineEdit*>(FindControl(&window.m_pageLoan, IDC_YEARS))
        ->setText(QString::number(years));
}

// Opens the planner from the loan page and waits for its first result.
Figures OpenPlanner(CCalculatorDlg& window) {
    int shown = 0;
    return Watch(
        [&] {
            window.OnToolsPlanner();
            QObject::connect(window.m_pPlanner, &PlannerWindow::ResultShown, [&shown] { ++shown; });
        },
        [&] { return PlannerViews(window.m_pPlanner); }, [&] { return shown > 0; });
}

void ClosePlanner(CCalculatorDlg& window) {
    window.m_pPlanner->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Measure(CCalculatorDlg& window, int years) {
    // The planner opened at 10 years, then the length typed into it.
    SetPageYears(window, 10);
    OpenPlanner(window);
    {
        PlannerWindow* planner = window.m_pPlanner;
        auto* field = qobject_cast<QLineEdit*>(FindControl(planner->TermsPanel(), IDC_YEARS));
        int shown = 0;
        QObject::connect(planner, &PlannerWindow::ResultShown, [&shown] { ++shown; });
        Print(years, "typed into the planner",
              Watch(
                  [&] {
                      field->setText(QString::number(years));
                      emit field->editingFinished(); // Tab
                  },
                  [&] { return PlannerViews(planner); },
                  [&] { return shown > 0 && !planner->IsBusy(); }));
        ClosePlanner(window);
    }

    SetPageYears(window, years);
    Print(years, "planner opened from the page", OpenPlanner(window));
    ClosePlanner(window);
    Print(years, "planner opened again", OpenPlanner(window));

    PlannerWindow* planner = window.m_pPlanner;
    QTableView* schedule = planner->ScheduleView();
    schedule->setFocus();
    Print(years, "a letter typed in the schedule",
          Watch(
              [&] {
                  // A letter no row starts with: a search would read every row.
                  QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
                  QApplication::sendEvent(schedule, &press);
              },
              [&] { return std::vector<QWidget*>{schedule->viewport()}; }, [] { return true; }));

    PlanStatementDialog* statement = nullptr;
    Print(years, "statement opened",
          Watch(
              [&] {
                  statement = new PlanStatementDialog(planner->Result(), planner);
                  auto* year = statement->findChild<QSpinBox*>(QStringLiteral("statementYear"));
                  year->setValue(year->maximum()); // the last year
                  statement->show();
              },
              [&] { return std::vector<QWidget*>{statement}; }, [] { return true; }));
    delete statement;

    Print(years, "planner resized",
          Watch([&] { planner->resize(planner->width() - 40, planner->height()); },
                [&] { return PlannerViews(planner); }, [] { return true; }));
    ClosePlanner(window);

    int shown = 0;
    Print(years, "deal comparison opened",
          Watch(
              [&] {
                  window.OnToolsCompareDeals();
                  QObject::connect(window.m_pDeals, &DealComparisonWindow::ResultShown,
                                   [&shown] { ++shown; });
              },
              [&] {
                  return std::vector<QWidget*>{window.m_pDeals->ResultsView()->viewport(),
                                               window.m_pDeals->Chart()->viewport()};
              },
              [&] { return shown > 0 && !window.m_pDeals->IsBusy(); }));
    window.m_pDeals->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    std::vector<int> lengths = {100, 5000, 76923};
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--years"));
        at > 0 && at + 1 < arguments.size()) {
        lengths = {arguments[at + 1].toInt()};
    }
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    window.m_sheet->setCurrentWidget(&window.m_pageLoan);
    {
        // Fonts, style, Qt Charts and the first windows cost once per process.
        SetPageYears(window, 15);
        OpenPlanner(window);
        ClosePlanner(window);
    }
    for (const int years : lengths) {
        Measure(window, years);
    }
    return 0;
}
