#include "ui/document_export.h"

#include <optional>
#include <string_view>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "fileio/safe_file_write.h"
#include "paged/paged_report.h"
#include "platform/file_error.h"
#include "platform/message_box.h"
#include "ui/page_job.h"

namespace {

const ExportFileType& TypeOfFilter(const std::vector<ExportFileType>& types,
                                   const QString& filter) {
    for (const ExportFileType& type : types) {
        if (type.filter == filter) {
            return type;
        }
    }
    return types.front();
}

// The bytes of the file in format, or nothing (after the error box) when the
// PDF could not be made.
std::optional<QByteArray> BytesOf(QWidget* parent, const ExportedDocument& document,
                                  ExportFormat format, const QString& path) {
    switch (format) {
    case ExportFormat::Html:
        return document.html();
    case ExportFormat::Csv:
        return document.scheduleCsv();
    case ExportFormat::Pdf:
        break;
    }
    std::optional<QByteArray> pdf =
        PdfWhileTheWindowPaints(parent, document.pdf, document.html(), document.title);
    if (pdf && pdf->isEmpty()) {
        ShowErrorBox(parent, FileErrorText(FileErrorCause::Generic, path));
        return std::nullopt;
    }
    return pdf;
}

} // namespace

QString ScheduleCsvType() {
    return QStringLiteral("Amortization schedule, CSV (*.csv)");
}

std::vector<ExportFileType> ExportFileTypes(bool withSchedule, const QString& csvType) {
    std::vector<ExportFileType> types{
        {QStringLiteral("All files (*)"), QStringLiteral("htm"), ExportFormat::Html},
        {QStringLiteral("HTML files (*.htm)"), QStringLiteral("htm"), ExportFormat::Html},
        {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf"), ExportFormat::Pdf},
    };
    if (withSchedule) {
        types.push_back({csvType, QStringLiteral("csv"), ExportFormat::Csv});
    }
    return types;
}

ExportFormat ExportFormatFor(const QString& path, const QString& selectedFilter, bool withSchedule,
                             const QString& csvType) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        return ExportFormat::Html;
    }
    if (suffix == QLatin1String("pdf")) {
        return ExportFormat::Pdf;
    }
    if (suffix == QLatin1String("csv") && withSchedule) {
        return ExportFormat::Csv;
    }
    return TypeOfFilter(ExportFileTypes(withSchedule, csvType), selectedFilter).format;
}

PdfSource ReportPdfSource() {
    return [](const QByteArray& html, const QString& title, PageWork& work) {
        return ReportPdf(html, title, &work);
    };
}

void ExportDocument(QWidget* parent, const QString& caption, const ExportedDocument& document) {
    const bool withSchedule = static_cast<bool>(document.scheduleCsv);
    const std::vector<ExportFileType> types = ExportFileTypes(withSchedule, document.csvType);
    QStringList filters;
    for (const ExportFileType& type : types) {
        filters.append(type.filter);
    }
    // A new dialog every time: it always opens with an empty file name.
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(types.front().suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types](const QString& filter) {
                         dialog.setDefaultSuffix(TypeOfFilter(types, filter).suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    const ExportFormat format =
        ExportFormatFor(path, dialog.selectedNameFilter(), withSchedule, document.csvType);
    const std::optional<QByteArray> bytes = BytesOf(parent, document, format, path);
    if (!bytes) {
        return;
    }
    const int error = WriteFileSafely(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (error != 0) {
        ShowErrorBox(parent, FileErrorText(FileErrorCauseFromErrno(error), path));
    }
}

std::optional<QByteArray> PdfWhileTheWindowPaints(QWidget* parent, const PdfSource& source,
                                                  const QByteArray& html, const QString& title) {
    return RunPageJob<QByteArray>(
        parent, QStringLiteral("Making the PDF..."),
        [source, html, title](PageWork& work) { return source(html, title, work); });
}
