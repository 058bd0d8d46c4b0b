#include "ui/deals/wrapped_text_area.h"

#include <algorithm>

#include <QLabel>
#include <QResizeEvent>

namespace {

// The fewest lines the area shows before it scrolls.
constexpr int kLeastLines = 3;

} // namespace

WrappedTextArea::WrappedTextArea(QWidget* parent) : QScrollArea(parent), m_label(new QLabel) {
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(m_label);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void WrappedTextArea::SetText(const QString& text) {
    m_label->setText(text);
    updateGeometry();
}

QSize WrappedTextArea::sizeHint() const {
    // The lines at the width the text has beside a scroll bar, so that the
    // bar is not needed once the area has this height.
    const int width = std::max(this->width() - 2 * frameWidth(), 1);
    return {QScrollArea::sizeHint().width(),
            std::max(m_label->heightForWidth(width), minimumSizeHint().height())};
}

QSize WrappedTextArea::minimumSizeHint() const {
    return {QScrollArea::minimumSizeHint().width(),
            kLeastLines * m_label->fontMetrics().lineSpacing() + 2 * frameWidth()};
}

void WrappedTextArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Wrapped at another width, the text has another height.
    if (event->size().width() != event->oldSize().width()) {
        updateGeometry();
    }
}

// The class's meta-object code, compiled with this file.
#include "moc_wrapped_text_area.cpp"
