#pragma once

#include <QByteArray>
#include <QString>

class PageWork;
class QPagedPaintDevice;
struct ReportPages;

// The one way a report reaches paper: printing, the print preview and PDF
// export all lay it out on pages (report_pages.h) and paint those pages.
//
// The report is laid out as a web browser prints it: a CSS pixel is 1/96
// inch, so the reports' 12 px cells print at 9 pt, and borders, padding and
// widths scale alike. The page is the device's paper (A4 unless a printer
// says otherwise) with margins of 15 mm; a table row that fits on a page is
// never cut across two; colours stay inside the margins; every page ends with
// a "Page N of M" footer. Text is black on the paper whatever the desktop's
// colours are.
//
// html is the report's bytes, read in the encoding the document declares, as
// the report view reads them (document_encoding.h). Sets
// the device's margins. Returns false when the device cannot be painted on.
bool PaintReportPages(const QByteArray& html, QPagedPaintDevice& device);

// The report as a PDF document on A4 paper whose document title is title.
// Empty when no PDF could be made, or when work was cancelled.
QByteArray ReportPdf(const QByteArray& html, const QString& title, PageWork* work = nullptr);

// Pages laid out already, as a PDF document on their paper.
QByteArray PdfOfPages(const ReportPages& pages, const QString& title, PageWork* work = nullptr);
