#include "platform/dialog_units.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// Rounded a * b / c, as dialog-unit conversion is defined (halves away from zero).
int ScaleRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = metrics.horizontalAdvance(letters);
    m_nBaseX = qMax(1, (width / 26 + 1) / 2);
    m_nBaseY = qMax(1, metrics.height());
}

DialogUnits::DialogUnits(int baseX, int baseY)
    : m_nBaseX(qMax(1, baseX)), m_nBaseY(qMax(1, baseY)) {}

int DialogUnits::ToPixelsX(int units) const {
    return ScaleRounded(units, m_nBaseX, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return ScaleRounded(units, m_nBaseY, 8);
}

QRect DialogUnits::ToPixels(const QRect& units) const {
    // Corners are converted, not the size: rectangles that meet in units meet in pixels.
    const QPoint topLeft(ToPixelsX(units.x()), ToPixelsY(units.y()));
    const QPoint end(ToPixelsX(units.x() + units.width()), ToPixelsY(units.y() + units.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}
