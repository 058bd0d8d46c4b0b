#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "report/document_format.h"

class PageWork;
class QWidget;

// Saving a report to a file, the one way every window does it: the save
// dialog and its file types, the choice of format, the PDF made while the
// window goes on painting, and the write through the one file writer
// (fileio/safe_file_write.h), whole or not at all.

struct ExportFileType {
    QString filter; // as the dialog lists it
    DocumentFormat format;
};

// How the dialog lists the CSV of a report or a plan: their amortization schedule.
QString ScheduleCsvType();

// The dialog's file types in the order it lists them: "All files (*)" (the
// HTML document's bytes; selected when the dialog opens), "HTML files
// (*.htm)", "PDF document (*.pdf)", and, for a document with a schedule,
// csvType ("Amortization schedule, CSV (*.csv)" unless the document's CSV is
// another table). "*" rather than "*.*", which would hide every file without
// a suffix.
std::vector<ExportFileType> ExportFileTypes(bool withSchedule,
                                            const QString& csvType = ScheduleCsvType());

// The format of the file at path: a name whose suffix names one of the
// formats offered (.htm, .html, .pdf, and with a schedule .csv) is written in
// that format whatever type was chosen; any other name in the format of the
// chosen type.
DocumentFormat ExportFormatFor(const QString& path, const QString& selectedFilter,
                               bool withSchedule, const QString& csvType = ScheduleCsvType());

// Makes the PDF of an HTML document with a document title; empty when it
// cannot, or when work was cancelled. Called on a worker thread.
using PdfSource =
    std::function<QByteArray(const QByteArray& html, const QString& title, PageWork& work)>;

// The report laid out on A4 pages (paged/paged_report.h): how windows make
// their PDFs.
PdfSource ReportPdfSource();

// What a window saves.
struct ExportedDocument {
    // The document's exact bytes: the HTML file, and what the PDF lays out.
    std::function<QByteArray()> html;
    // The PDF's document title.
    QString title;
    // The amortization schedule as CSV (or the table csvType names); none for
    // a document without one (no CSV type is offered then).
    std::function<QByteArray()> scheduleCsv;
    // How the dialog lists that CSV.
    QString csvType = ScheduleCsvType();
    // How the PDF is made.
    PdfSource pdf = ReportPdfSource();
};

// Save As / Export: a new save dialog (caption, or the platform's own when
// empty) with an empty name and "All files" chosen; then the file in the
// format chosen. A PDF that cannot be made, or a write that fails, is shown in
// the error box for file errors, and no file is written or changed; neither
// is one when the PDF is cancelled.
void ExportDocument(QWidget* parent, const QString& caption, const ExportedDocument& document);

// The PDF of html, made on a worker thread under a progress dialog over
// parent (ui/page_job.h): the longest reports take seconds to lay out, and
// the window goes on meanwhile. Nothing when the user cancelled; empty when
// no PDF could be made.
std::optional<QByteArray> PdfWhileTheWindowPaints(QWidget* parent, const PdfSource& source,
                                                  const QByteArray& html, const QString& title);
