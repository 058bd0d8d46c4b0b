// Print, preview and PDF of the longest reports: the 471-year weekly plan
// and the payment report (with its schedule) of the same loan. For each, the
// time to make the PDF and to prepare the preview, and the longest time the
// window's event loop did not turn meanwhile (a 10 ms ticker stands for
// input). "window's thread" does the work where the window runs, as a
// synchronous print or preview does; "worker" is the way the windows do it.
// Runs on the offscreen platform by itself; prints one line per measure:
//   CASE WHAT: MS ms, longest stall MS ms
// "--years N" measures an N-year weekly loan instead.

#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "paged/paged_report.h"
#include "paged/report_pages.h"
#include "plan/repayment_plan.h"
#include "platform/settings_location.h"
#include "report/payment_calculators.h"
#include "report/plan_report_html.h"
#include "stall_watch.h"
#include "ui/document_export.h"
#include "ui/page_job.h"
#include "ui/page_preview.h"
#include "ui/report_printing.h"

namespace {

using Figures = StallFigures;

// Runs work: how long it took and the longest stall meanwhile.
Figures Watch(const std::function<void()>& work) {
    const StallWatch stalls;
    work();
    return stalls.Figures();
}

void Print(const char* name, const char* what, const Figures& figures) {
    std::printf("%s %s: %lld ms, longest stall %lld ms\n", name, what,
                static_cast<long long>(figures.ms), static_cast<long long>(figures.longestStallMs));
    std::fflush(stdout);
}

void Measure(const char* name, const QByteArray& html, QWidget& window) {
    Print(name, "PDF on the window's thread", Watch([&] {
              QBuffer buffer;
              buffer.open(QIODevice::WriteOnly);
              QPdfWriter writer(&buffer);
              writer.setPageSize(QPageSize(QPageSize::A4));
              PaintReportPages(html, writer);
          }));
    Print(name, "PDF on a worker", Watch([&] {
              PdfWhileTheWindowPaints(&window, ReportPdfSource(), html, QStringLiteral("Bench"));
          }));
    Print(name, "preview pages on the window's thread",
          Watch([&] { LayOutReportPages(html, ReportPageLayout(QPageSize(QPageSize::A4))); }));
    // Until the preview window has painted its first pages.
    Print(name, "preview on a worker", Watch([&] {
              QTimer close;
              QObject::connect(&close, &QTimer::timeout, [&] {
                  for (QWidget* widget : QApplication::topLevelWidgets()) {
                      if (auto* preview = qobject_cast<PagePreviewDialog*>(widget);
                          preview != nullptr && preview->isVisible()) {
                          preview->View()->viewport()->repaint();
                          preview->accept();
                      }
                  }
              });
              close.start(10);
              PreviewReport(&window, html, QStringLiteral("Bench"));
          }));
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    KeepSettingsIn(settings.path());
    int years = 471;
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--years"));
        at > 0 && at + 1 < arguments.size()) {
        years = arguments[at + 1].toInt();
    }
    QWidget window;
    window.resize(800, 600);
    window.show();

    LoanTerms terms = DefaultLoanTerms();
    terms.years = years;
    terms.periodicity = Weekly;
    const auto computed = ComputeRepaymentPlan(terms, PlanExtras{});
    const QByteArray planHtml = Bytes(PlanReportHtml(std::get<RepaymentPlan>(computed)));
    const QByteArray reportHtml = Bytes(
        CLoanCalculator(terms.amount, terms.annualRate, years, Weekly).BuildReport("$", true));
    std::printf("%d years weekly: plan %lld bytes, payment report %lld bytes\n", years,
                static_cast<long long>(planHtml.size()), static_cast<long long>(reportHtml.size()));
    Measure("plan", planHtml, window);
    Measure("payment-report", reportHtml, window);
    return 0;
}
