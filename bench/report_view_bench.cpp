// Time from opening the report window to the report's first paint, for long
// loan reports, against the plain rich-text view given the same text in one
// piece. Runs on the offscreen platform by itself; prints one line per case:
//   CASE: quillfen MS ms, baseline MS ms
// then the longest time the window did not answer while the long report was
// still loading, and the peak memory with the 400-year report open.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "paint_watch.h"
#include "peak_memory.h"
#include "platform/settings_location.h"
#include "platform/standard_ids.h"
#include "report/payment_calculators.h"
#include "ui/report_dialog.h"

namespace {

constexpr QSize kWindowSize(900, 700);

struct QuillfenFigures {
    qint64 firstPaintMs;
    qint64 fullyLoadedMs;
    qint64 longestStallMs;
};

QuillfenFigures TimeReportWindow(const std::string& report) {
    CReportDialog dialog;
    dialog.SetHtml(report);

    QEventLoop loop;
    QElapsedTimer clock;
    PaintWatch watch(
        {dialog.Browser().viewport()}, [&] { return dialog.Browser().HasLoadedDocument(); }, &loop);
    clock.start();
    dialog.OpenWithoutWaiting();
    dialog.resize(kWindowSize);
    loop.exec();
    const qint64 firstPaint = clock.elapsed();

    // While the rest loads, a 5 ms ticker stands for input: the longest gap
    // between its ticks is how long the window could not answer.
    qint64 lastTick = clock.elapsed();
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    if (dialog.Browser().IsLoading()) {
        QObject::connect(&dialog.Browser(), &CExplorer1::LoadFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ticker.stop();
    const qint64 loaded = clock.elapsed();
    // Paint once more, fully loaded, so the figure of memory includes it.
    dialog.Browser().viewport()->repaint();
    dialog.done(IDOK);
    return {firstPaint, loaded, longestStall};
}

qint64 TimePlainView(const std::string& report) {
    QTextBrowser view;
    view.resize(kWindowSize);
    QEventLoop loop;
    QElapsedTimer clock;
    PaintWatch watch(
        {view.viewport()}, [] { return true; }, &loop);
    clock.start();
    view.setHtml(QString::fromLatin1(report.data(), static_cast<qsizetype>(report.size())));
    view.show();
    loop.exec();
    return clock.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The report window opens as at a first start, and the user's settings stay as they are.
    const QTemporaryDir settings;
    KeepSettingsIn(settings.path());

    // "--years N": only the report window, for an N-year weekly loan with its
    // schedule, to see how a report of any length loads.
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--years"));
        at > 0 && at + 1 < arguments.size()) {
        const int years = arguments[at + 1].toInt();
        const std::string report =
            CLoanCalculator(250000.0, 8.0, years, Weekly).BuildReport("$", true);
        const QuillfenFigures figures = TimeReportWindow(report);
        std::printf("loan-%dy-weekly-amortization: quillfen %lld ms\n", years,
                    static_cast<long long>(figures.firstPaintMs));
        std::printf(
            "  (%zu bytes; whole report laid out after %lld ms; longest stall while loading "
            "%lld ms; peak memory %ld MB)\n",
            report.size(), static_cast<long long>(figures.fullyLoadedMs),
            static_cast<long long>(figures.longestStallMs), PeakMemoryMb());
        return 0;
    }

    struct Case {
        const char* name;
        int years;
    };
    const Case cases[] = {{"loan-40y-weekly-amortization", 40},
                          {"loan-400y-weekly-amortization", 400}};

    // Warm-up: fonts, style and the first window cost once per process.
    TimeReportWindow(CLoanCalculator(250000.0, 8.0, 1, Weekly).BuildReport("$", true));

    QuillfenFigures figures[2]{};
    long peakWith400y = 0;
    for (int i = 0; i < 2; ++i) {
        const std::string report =
            CLoanCalculator(250000.0, 8.0, cases[i].years, Weekly).BuildReport("$", true);
        figures[i] = TimeReportWindow(report);
        if (cases[i].years == 400) {
            peakWith400y = PeakMemoryMb();
        }
    }
    for (int i = 0; i < 2; ++i) {
        const std::string report =
            CLoanCalculator(250000.0, 8.0, cases[i].years, Weekly).BuildReport("$", true);
        const qint64 baseline = TimePlainView(report);
        std::printf("%s: quillfen %lld ms, baseline %lld ms\n", cases[i].name,
                    static_cast<long long>(figures[i].firstPaintMs),
                    static_cast<long long>(baseline));
        std::printf("  (%zu bytes; whole report laid out after %lld ms; longest stall while "
                    "loading %lld ms)\n",
                    report.size(), static_cast<long long>(figures[i].fullyLoadedMs),
                    static_cast<long long>(figures[i].longestStallMs));
    }
    std::printf("peak memory with the 400-year report open: %ld MB\n", peakWith400y);
    return 0;
}
