#include "ui/document_export.h"

#include <optional>
#include <string_view>

#include <QCoreApplication>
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
                                  DocumentFormat format, const QString& path) {
    switch (format) {
    case DocumentFormat::Html:
    case DocumentFormat::Text: // never offered: a window's documents are HTML
        return document.html();
    case DocumentFormat::Csv:
        return document.scheduleCsv();
    case DocumentFormat::Pdf:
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
    return QCoreApplication::translate("DocumentExport", "Amortization schedule, CSV (*.csv)");
}

std::vector<ExportFileType> ExportFileTypes(bool withSchedule, const QString& csvType) {
    std::vector<ExportFileType> types{
        // The report window's own two types, the same in every language.
        {QStringLiteral("All files (*)"), DocumentFormat::Html},
        {QStringLiteral("HTML files (*.htm)"), DocumentFormat::Html},
        {QCoreApplication::translate("DocumentExport", "PDF document (*.pdf)"),
         DocumentFormat::Pdf},
    };
    if (withSchedule) {
        types.push_back({csvType, DocumentFormat::Csv});
    }
    return types;
}

DocumentFormat ExportFormatFor(const QString& path, const QString& selectedFilter,
                               bool withSchedule, const QString& csvType) {
    const std::vector<ExportFileType> types = ExportFileTypes(withSchedule, csvType);
    const QByteArray suffix = QFileInfo(path).suffix().toUtf8();
    const std::optional<DocumentFormat> named =
        DocumentFormatOfSuffix(std::string_view(suffix.constData(), suffix.size()));
    for (const ExportFileType& type : types) {
        if (named == type.format) {
            return type.format;
        }
    }
    return TypeOfFilter(types, selectedFilter).format;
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
        const std::string_view suffix = SuffixOf(type.format);
        types.push_back({type.filter, QString::fromLatin1(suffix.data(), suffix.size())});
    }
    const std::optional<SaveChoice> choice = AskWhereToSave(parent, caption, types);
    if (!choice) {
        return;
    }
    const DocumentFormat format =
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
        parent, QCoreApplication::translate("DocumentExport", "Making the PDF..."),
        [source, html, title](PageWork& work) { return source(html, title, work); });
}
