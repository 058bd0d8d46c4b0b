#include "paged/report_pages.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>

#include "paged/document_encoding.h"
#include "paged/page_work.h"
#include "paged/placeholder_resource.h"
#include "paged/report_style.h"

namespace {

// Browsers lay pages out in CSS pixels of 1/96 inch.
constexpr qreal kCssPixelsPerInch = 96.0;
constexpr qreal kMarginMillimetres = 15.0;
// The text outside any styled element: a browser's default size.
constexpr int kDefaultFontPixels = 16;
// The footer: about 8 pt, as browsers print it, in a band below the body.
constexpr int kFooterFontPixels = 11;
constexpr qreal kFooterBandPixels = 24.0;

// Where content ends before a cut: text closer than this to a cut belongs to
// the neighbouring row, and is not drawn on this page at all (a row's cells
// start within a pixel of the cut; padding keeps their text farther away).
constexpr qreal kCutSlack = 3.0;

// A report document that reads no file it names.
class ReportDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl& name) override {
        Q_UNUSED(name);
        return PlaceholderResource(type);
    }
};

// The report as one long document, lines as wide as the page's body.
void LayOut(QTextDocument& document, TableRules& rules, const QByteArray& html, qreal width) {
    const QString text = DecodeDocument(html);
    // Glyph positions as the font designs them, not as hinted for a screen:
    // on paper the text is scaled to the printer's resolution.
    document.setUseDesignMetrics(true);
    document.setUndoRedoEnabled(false);
    QFont font = document.defaultFont();
    font.setPixelSize(kDefaultFontPixels);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(StyleRulesOf(text));
    document.setDocumentMargin(0);
    document.setHtml(text);
    rules.TakeOver(document);
    document.setTextWidth(width);
    rules.Measure(document);
}

void AddLineTops(const QAbstractTextDocumentLayout& layout, const QTextBlock& block,
                 std::vector<qreal>& cuts) {
    const qreal top = layout.blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    for (int i = 0; i < lines->lineCount(); ++i) {
        cuts.push_back(top + lines->lineAt(i).y());
    }
}

// Vertical extent of the text of a table row's cells.
QRectF RowContent(const QAbstractTextDocumentLayout& layout, const QTextTable& table, int row) {
    QRectF content;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.column() != column) {
            continue; // spanned from elsewhere
        }
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (block.isValid()) {
                content |= layout.blockBoundingRect(block);
            }
        }
    }
    return content;
}

// The heights at which a page may end: between two rows of a table, between
// two lines of text, between two blocks. Never inside a row or a line.
std::vector<qreal> PlacesToCut(const QTextDocument& document) {
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    std::vector<qreal> cuts;
    QTextFrame* root = document.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            const QRectF box = layout.frameBoundingRect(frame);
            cuts.push_back(box.top());
            cuts.push_back(box.bottom());
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                // Midway between one row's text and the next row's: on the
                // border the two rows share.
                qreal previousBottom = -1;
                for (int row = 0; row < table->rows(); ++row) {
                    const QRectF content = RowContent(layout, *table, row);
                    if (content.isNull()) {
                        continue;
                    }
                    if (previousBottom >= 0 && content.top() > previousBottom) {
                        cuts.push_back((previousBottom + content.top()) / 2);
                    }
                    previousBottom = std::max(previousBottom, content.bottom());
                }
            }
        } else {
            AddLineTops(layout, it.currentBlock(), cuts);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// For content taller than a page: the top of every line, also inside cells.
std::vector<qreal> LineTops(const QTextDocument& document) {
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    std::vector<qreal> cuts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        AddLineTops(layout, block, cuts);
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// The last of the sorted cuts in (top + slack, limit], or none.
std::optional<qreal> LastCut(const std::vector<qreal>& cuts, qreal top, qreal limit) {
    const auto after = std::upper_bound(cuts.begin(), cuts.end(), limit);
    if (after == cuts.begin() || *std::prev(after) <= top + kCutSlack) {
        return std::nullopt;
    }
    return *std::prev(after);
}

struct PageSpan {
    qreal top;
    qreal bottom;
};

// Splits the document into pages of at most pageHeight, each ending at the
// last place to cut that fits. A row taller than a page is cut between two of
// its lines, a line taller than a page where the page ends.
std::vector<PageSpan> Paginate(const QTextDocument& document, qreal pageHeight) {
    const qreal end = document.documentLayout()->documentSize().height();
    const std::vector<qreal> cuts = PlacesToCut(document);
    std::vector<qreal> lineTops; // made when first needed
    std::vector<PageSpan> pages;
    qreal top = 0;
    do {
        qreal bottom = std::min(top + pageHeight, end);
        if (bottom < end) {
            std::optional<qreal> cut = LastCut(cuts, top, bottom);
            if (cut) {
                // Moving what does not fit to the next page helps only if it
                // fits there.
                const auto next = std::upper_bound(cuts.begin(), cuts.end(), bottom);
                if ((next == cuts.end() ? end : *next) - *cut > pageHeight) {
                    cut.reset();
                }
            }
            if (!cut) {
                if (lineTops.empty()) {
                    lineTops = LineTops(document);
                }
                cut = LastCut(lineTops, top, bottom);
            }
            bottom = cut.value_or(bottom);
        }
        pages.push_back({top, bottom});
        top = bottom;
    } while (top < end);
    return pages;
}

// A long document takes a while to delete. One laid out on a worker and
// handed over to the window's thread is let go there, when the preview
// closes: its deletion goes back to a worker (the window's event loop has
// run the document's timers meanwhile).
void DeleteAway(QTextDocument* document, const QThread* madeOn) {
    const QCoreApplication* application = QCoreApplication::instance();
    const QThread* here = QThread::currentThread();
    if (application == nullptr || here != application->thread() || here == madeOn) {
        delete document;
        return;
    }
    document->moveToThread(nullptr);
    QThreadPool::globalInstance()->start([document] { delete document; });
}

void PaintFooter(QPainter& painter, const QRectF& band, int page, int pages) {
    QFont font;
    font.setPixelSize(kFooterFontPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

} // namespace

QPageLayout ReportPageLayout(const QPageSize& size) {
    return QPageLayout(
        size, QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
}

std::optional<ReportPages> LayOutReportPages(const QByteArray& html, const QPageLayout& layout,
                                             PageWork* work) {
    ReportPages result;
    result.layout = layout;
    // The area inside the margins, in CSS pixels; the body leaves the
    // footer's band free.
    result.area = layout.paintRect(QPageLayout::Point).size() * (kCssPixelsPerInch / 72.0);
    const QThread* madeOn = QThread::currentThread();
    std::shared_ptr<QTextDocument> document(
        new ReportDocument, [madeOn](QTextDocument* laidOut) { DeleteAway(laidOut, madeOn); });
    LayOut(*document, result.rules, html, result.area.width());
    if (Stopped(work)) {
        return std::nullopt;
    }
    for (const PageSpan& span : Paginate(*document, result.area.height() - kFooterBandPixels)) {
        result.spans.push_back({span.top, span.bottom});
    }
    result.document = std::move(document);
    return result;
}

void HandOverTo(ReportPages& pages, QThread* thread) {
    if (pages.document != nullptr) {
        pages.document->moveToThread(thread);
    }
}

void PaintReportPage(QPainter& painter, const ReportPages& pages, std::size_t index) {
    const ReportPages::Span& span = pages.spans.at(index);
    const qreal width = pages.area.width();
    const qreal bodyHeight = pages.area.height() - kFooterBandPixels;
    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is white: desktop colours (a dark theme's light text) stay on screen.
    context.palette.setColor(QPalette::Text, Qt::black);

    painter.save();
    painter.translate(0, -span.top);
    // Colours fill the page up to the cut; only content well inside it is
    // drawn, so that no text of a neighbouring page's row is drawn (hidden,
    // but still in the PDF's text) on this one.
    painter.setClipRect(QRectF(0, span.top, width, span.bottom - span.top), Qt::IntersectClip);
    context.clip = QRectF(0, span.top + kCutSlack, width,
                          std::max<qreal>(0, span.bottom - span.top - 2 * kCutSlack));
    pages.document->documentLayout()->draw(&painter, context);
    pages.rules.Paint(painter, span.top, span.bottom);
    painter.restore();

    PaintFooter(painter, QRectF(QPointF(0, bodyHeight), QSizeF(width, kFooterBandPixels)),
                static_cast<int>(index) + 1, static_cast<int>(pages.Count()));
}

bool PrintReportPages(const ReportPages& pages, QPagedPaintDevice& device, PageWork* work,
                      const std::function<void()>& abandon) {
    device.setPageMargins(pages.layout.margins(), pages.layout.units());
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const qreal scaleX = device.logicalDpiX() / kCssPixelsPerInch;
    const qreal scaleY = device.logicalDpiY() / kCssPixelsPerInch;
    const int pageCount = static_cast<int>(pages.Count());
    for (int page = 0; page < pageCount; ++page) {
        if (Stopped(work)) {
            if (abandon) {
                abandon();
            }
            painter.end();
            return false;
        }
        if (work != nullptr) {
            work->SetProgress(page, pageCount);
        }
        if (page > 0 && !device.newPage()) {
            return false;
        }
        painter.save();
        painter.scale(scaleX, scaleY);
        PaintReportPage(painter, pages, static_cast<std::size_t>(page));
        painter.restore();
    }
    if (work != nullptr) {
        work->SetProgress(pageCount, pageCount);
    }
    return painter.end();
}
