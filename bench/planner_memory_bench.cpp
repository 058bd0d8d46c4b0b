// The repayment planner's peak memory at the longest plan it makes: four
// million weekly periods. Opens the window, waits for the plan to be shown
// and painted, changes the amount so that a second plan is worked out while
// the first is on screen, and prints the process's peak resident memory
// after each. Runs on the offscreen platform by itself.

#include <cstdio>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "peak_memory.h"
#include "platform/settings_location.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_window.h"

namespace {

// Waits until planner shows its next result, and lets it paint.
void WaitForResult(PlannerWindow& planner) {
    QEventLoop loop;
    QObject::connect(&planner, &PlannerWindow::ResultShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    planner.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    KeepSettingsIn(settings.path());
    std::printf("before the window: %ld MB\n", PeakMemoryMb());

    LoanTerms terms = DefaultLoanTerms();
    terms.periodicity = Weekly;
    terms.years = 76923;    // 3,999,996 periods
    terms.annualRate = 0.0; // every period paid: none cut short
    PlannerWindow planner(terms, nullptr);
    planner.show();
    WaitForResult(planner);
    std::printf("%zu periods shown: %ld MB\n",
                planner.Result() ? planner.Result()->Plan().rows.size() : 0, PeakMemoryMb());

    planner.TermsPanel()->findChild<QLineEdit*>(QStringLiteral("loanAmount"))->setText("250001");
    WaitForResult(planner);
    std::printf("the next plan shown: %ld MB\n", PeakMemoryMb());
    return 0;
}
