/*
 * Connects layout to painting. PaintReportPages lays out on the device's own paper size and paints
 * there. ReportPdf lays out on A4 and hands the pages to PdfOfPages, which paints them into an
 * in-memory PDF.
 */
#include "paged/paged_report.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include "paged/report_pages.h"

bool PaintReportPages(const QByteArray& html, QPagedPaintDevice& device) {
    const std::optional<ReportPages> pages =
        LayOutReportPages(html, ReportPageLayout(device.pageLayout().pageSize()));
    return pages && PrintReportPages(*pages, device);
}

QByteArray ReportPdf(const QByteArray& html, const QString& title, PageWork* work) {
    const std::optional<ReportPages> pages =
        LayOutReportPages(html, ReportPageLayout(QPageSize(QPageSize::A4)), work);
    if (!pages) {
        return {};
    }
    return PdfOfPages(*pages, title, work);
}

QByteArray PdfOfPages(const ReportPages& pages, const QString& title, PageWork* work) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setPageSize(pages.layout.pageSize());
        if (!PrintReportPages(pages, writer, work)) {
            return {};
        }
    }
    return buffer.data();
}
