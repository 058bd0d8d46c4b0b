#include "ui/planner/planner_output.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "fileio/safe_file_write.h"
#include "paged/paged_report.h"
#include "platform/file_error.h"
#include "platform/message_box.h"
#include "report/plan_report_html.h"
#include "report/schedule_csv.h"

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

const char* Suffix(PlanExportFormat format) {
    switch (format) {
    case PlanExportFormat::Html:
        return "htm";
    case PlanExportFormat::Pdf:
        return "pdf";
    case PlanExportFormat::Csv:
        return "csv";
    }
    return "htm";
}

} // namespace

// The plan report as the command line's writer makes it.
std::string PlanReport(const PlannerResult& result) { return PlanReportHtml(result.planned); }

void PrintPlanReport(const std::string& html, QPagedPaintDevice* device) {
    PaintReportPages(Bytes(html), *device);
}

const QStringList& PlanExportFilters() {
    static const QStringList filters{QStringLiteral("HTML files (*.htm *.html)"),
                                     QStringLiteral("PDF files (*.pdf)"),
                                     QStringLiteral("CSV files (*.csv)")};
    return filters;
}

QByteArray PlanExportBytes(const PlannerResult& result, PlanExportFormat format) {
    switch (format) {
    case PlanExportFormat::Html:
        return Bytes(PlanReport(result));
    case PlanExportFormat::Csv:
        return Bytes(ScheduleCsv(result.Plan()));
    case PlanExportFormat::Pdf:
        return ReportPdf(Bytes(PlanReport(result)),
                         QString::fromUtf8(kPlanReportTitle.data(),
                                           static_cast<qsizetype>(kPlanReportTitle.size())));
    }
    return QByteArray();
}

PlanExportFormat ExportFormatFor(const QString& path, const QString& selectedFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        return PlanExportFormat::Pdf;
    }
    if (suffix == QLatin1String("csv")) {
        return PlanExportFormat::Csv;
    }
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        return PlanExportFormat::Html;
    }
    const qsizetype chosen = PlanExportFilters().indexOf(selectedFilter);
    return chosen < 0 ? PlanExportFormat::Html : static_cast<PlanExportFormat>(chosen);
}

void ExportPlan(QWidget* parent, const PlannerResult& result) {
    QFileDialog dialog(parent, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(PlanExportFilters());
    dialog.selectNameFilter(PlanExportFilters().front());
    dialog.setDefaultSuffix(QString::fromLatin1(Suffix(PlanExportFormat::Html)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A name typed without a suffix gets that of the chosen type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const qsizetype chosen = PlanExportFilters().indexOf(filter);
        if (chosen >= 0) {
            dialog.setDefaultSuffix(QString::fromLatin1(Suffix(static_cast<PlanExportFormat>(chosen))));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    const QByteArray bytes = PlanExportBytes(result, ExportFormatFor(path, dialog.selectedNameFilter()));
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const int error = WriteFileSafely(QFile::encodeName(path).toStdString(), content)) {
        ShowErrorBox(parent, FileErrorText(FileErrorCauseFromErrno(error), path));
    }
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
