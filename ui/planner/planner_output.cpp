#include "ui/planner/planner_output.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "paged/paged_report.h"
#include "report/plan_report_html.h"
#include "report/schedule_csv.h"

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The plan report as the command line's writer makes it.
std::string PlanReport(const PlannerResult& result) { return PlanReportHtml(result.planned); }

void PrintPlanReport(const std::string& html, QPagedPaintDevice* device) {
    PaintReportPages(Bytes(html), *device);
}

ExportedDocument PlanDocument(std::shared_ptr<const PlannerResult> result, PdfSource pdf) {
    ExportedDocument document;
    document.html = [result] { return Bytes(PlanReport(*result)); };
    document.title = QString::fromUtf8(kPlanReportTitle.data(),
                                       static_cast<qsizetype>(kPlanReportTitle.size()));
    document.scheduleCsv = [result] { return Bytes(ScheduleCsv(result->Plan())); };
    document.pdf = std::move(pdf);
    return document;
}

void ExportPlan(QWidget* parent, std::shared_ptr<const PlannerResult> result, PdfSource pdf) {
    ExportDocument(parent, QStringLiteral("Export"), PlanDocument(std::move(result), std::move(pdf)));
}

void PrintPlan(QWidget* parent, const PlannerResult& result) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        PrintPlanReport(PlanReport(result), &printer);
    }
}

void PreviewPlan(QWidget* parent, const PlannerResult& result) {
    const std::string html = PlanReport(result);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&html](QPrinter* target) { PrintPlanReport(html, target); });
    preview.exec();
}
