#include "ui/document_export.h"

#include <optional>
#include <string_view>

#include <QFileInfo>

#include "paged/paged_report.h"
#include "platform/file_error.h"
#include "platform/message_box.h"
#include "ui/page_job.h"
#include "ui/save_dialog.h"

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
    std::vector<SaveFileType> types;
    for (const ExportFileType& type : ExportFileTypes(withSchedule, document.csvType)) {
        types.push_back({type.filter, type.suffix});
    }
    const std::optional<SaveChoice> choice = AskWhereToSave(parent, caption, types);
    if (!choice) {
        return;
    }
    const ExportFormat format =
        ExportFormatFor(choice->path, choice->filter, withSchedule, document.csvType);
    const std::optional<QByteArray> bytes = BytesOf(parent, document, format, choice->path);
    if (!bytes) {
        return;
    }
    SaveBytes(parent, choice->path,
              std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

std::optional<QByteArray> PdfWhileTheWindowPaints(QWidget* parent, const PdfSource& source,
                                                  const QByteArray& html, const QString& title) {
    return RunPageJob<QByteArray>(
        parent, QStringLiteral("Making the PDF..."),
        [source, html, title](PageWork& work) { return source(html, title, work); });
}
