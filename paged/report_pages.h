#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>

#include "paged/table_rules.h"

class QPagedPaintDevice;
class QPainter;
class QThread;
class PageWork;
class QTextDocument;

// A report laid out on pages once, so that the same pages go to a printer, a
// PDF or a preview on screen without laying the report out again. Laid out
// on a worker thread, the pages are painted on one thread at a time: the
// worker's, or the window's once the worker has handed them over
// (HandOverTo).
struct ReportPages {
    // The top and bottom of a page's part of the laid-out document.
    struct Span {
        qreal top;
        qreal bottom;
    };

    // The paper and margins the pages were laid out for.
    QPageLayout layout;
    // The area inside the margins, in CSS pixels (1/96 inch).
    QSizeF area;
    // The report laid out as one long column as wide as the area.
    std::shared_ptr<QTextDocument> document;
    std::vector<Span> spans;
    // The lines of the tables the pages rule themselves.
    TableRules rules;

    std::size_t Count() const { return spans.size(); }
};

// Moves the pages' document to thread, called on the thread that made them.
void HandOverTo(ReportPages& pages, QThread* thread);

// The report's page layout on paper of size: portrait, margins of 15 mm.
QPageLayout ReportPageLayout(const QPageSize& size);

// Lays out html (the report's bytes, read in the encoding it declares) on
// pages of layout. Reports its progress to work, and gives up (nothing) as
// soon as it sees work cancelled.
std::optional<ReportPages> LayOutReportPages(const QByteArray& html, const QPageLayout& layout,
                                             PageWork* work = nullptr);

// Paints page index with painter at the area's top left, in CSS pixels.
void PaintReportPage(QPainter& painter, const ReportPages& pages, std::size_t index);

// Paints every page on device, first setting its margins to those of the
// pages. False when the device cannot be painted on, or when work was
// cancelled: abandon (a printer's abort) is then called before the painting
// ends, so that a device that can drop what it was given does.
bool PrintReportPages(const ReportPages& pages, QPagedPaintDevice& device, PageWork* work = nullptr,
                      const std::function<void()>& abandon = {});
