#include "ui/planner/planner_output.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "report/schedule_csv.h"
#include "ui/planner/planner_report.h"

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

void PrintPlanReport(const std::string& html, QPagedPaintDevice* device) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    document.print(device);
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
        return Bytes(PlannerReportHtml(result));
    case PlanExportFormat::Csv:
        return Bytes(ScheduleCsv(result.plan));
    case PlanExportFormat::Pdf: {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle(QStringLiteral("Repayment plan"));
            PrintPlanReport(PlannerReportHtml(result), &writer);
        } // the writer finishes the file when it goes
        return pdf;
    }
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
    const FileErrorCause cause = WriteFileSafely(path, bytes);
    if (cause != FileErrorCause::None) {
        ShowErrorBox(parent, FileErrorText(cause, path));
    }
}

void PrintPlan(QWidget* parent, const PlannerResult& result) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        PrintPlanReport(PlannerReportHtml(result), &printer);
    }
}

void PreviewPlan(QWidget* parent, const PlannerResult& result) {
    const std::string html = PlannerReportHtml(result);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&html](QPrinter* target) { PrintPlanReport(html, target); });
    preview.exec();
}
