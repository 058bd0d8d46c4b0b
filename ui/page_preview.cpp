#include "ui/page_preview.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/window_keys.h"

namespace {

// Screen space around and between the pages.
constexpr int kGap = 12;
constexpr qreal kCssPixelsPerPoint = 96.0 / 72.0;

QSizeF PaperSize(const ReportPages& pages) {
    return pages.layout.fullRect(QPageLayout::Point).size() * kCssPixelsPerPoint;
}

QPointF AreaCorner(const ReportPages& pages) {
    const QMarginsF margins = pages.layout.margins(QPageLayout::Point);
    return QPointF(margins.left(), margins.top()) * kCssPixelsPerPoint;
}

} // namespace

PageListView::PageListView(const ReportPages& pages, QWidget* parent)
    : QAbstractScrollArea(parent), m_pages(pages) {
    setAccessibleName(tr("Pages"));
    verticalScrollBar()->setSingleStep(40);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UpdateScrollRange();
}

qreal PageListView::Zoom() const {
    const qreal width = PaperSize(m_pages).width();
    return width > 0 ? std::max<qreal>(0.1, (viewport()->width() - 2 * kGap) / width) : 1.0;
}

qreal PageListView::PageStride() const {
    return PaperSize(m_pages).height() * Zoom() + kGap;
}

void PageListView::UpdateScrollRange() {
    const qreal total = kGap + PageStride() * static_cast<qreal>(m_pages.Count());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(std::ceil(total)) - viewport()->height()));
}

int PageListView::PageInSight() const {
    return std::clamp(static_cast<int>(verticalScrollBar()->value() / PageStride()), 0,
                      std::max(0, static_cast<int>(m_pages.Count()) - 1));
}

void PageListView::ScrollToPage(int page) {
    verticalScrollBar()->setValue(static_cast<int>(page * PageStride()));
}

void PageListView::resizeEvent(QResizeEvent* event) {
    const int page = PageInSight();
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
    ScrollToPage(page);
}

void PageListView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    if (m_pages.Count() == 0) {
        return;
    }
    const qreal zoom = Zoom();
    const qreal stride = PageStride();
    const QSizeF paper = PaperSize(m_pages) * zoom;
    const qreal top = verticalScrollBar()->value();
    const int first = std::max(0, static_cast<int>((top - kGap) / stride));
    const int count = static_cast<int>(m_pages.Count());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int page = first; page < count; ++page) {
        const qreal y = kGap + page * stride - top;
        if (y > viewport()->height()) {
            break;
        }
        const QRectF sheet(QPointF(kGap, y), paper);
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(zoom, zoom);
        painter.translate(AreaCorner(m_pages));
        PaintReportPage(painter, m_pages, static_cast<std::size_t>(page));
        painter.restore();
    }
}

PagePreviewDialog::PagePreviewDialog(const ReportPages& pages, std::function<void(QWidget*)> print,
                                     QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Print Preview"));
    m_view = new PageListView(pages, this);
    // One page, or a count in the plural forms of the translation.
    const int pageCount = static_cast<int>(pages.Count());
    auto* count =
        new QLabel(pageCount == 1 ? tr("1 page") : tr("%n pages", nullptr, pageCount), this);
    auto* printButton = new QPushButton(tr("&Print..."), this);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    connect(printButton, &QPushButton::clicked, this,
            [this, print = std::move(print)] { print(this); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    AddWindowCommand(this, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P),
                     [printButton] { printButton->click(); });
    AddWindowCommand(this, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W),
                     [this] { accept(); });
    KeepAltKeysFromControls();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count);
    buttons->addStretch(1);
    buttons->addWidget(printButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    QSize size(760, 900);
    if (const QScreen* screen = parent != nullptr ? parent->screen() : this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    }
    resize(size);
}

// The class's meta-object code, compiled with this file.
#include "moc_page_preview.cpp"
