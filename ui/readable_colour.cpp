#include "ui/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTextContrast = 4.5;

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    // Judged as painted: a screen shows 8 bits a channel, and a colour just
    // past the ratio can fall below it once rounded to them.
    const auto drawn = [](const QColor& exact) { return QColor::fromRgb(exact.rgb()); };
    if (ContrastRatio(drawn(colour), drawn(background)) >= kTextContrast) {
        return colour;
    }
    // Away from the background's side: lighter on dark, darker on light.
    const bool lighten = Luminance(background) < 0.18;
    const QColor hsl = colour.toHsl();
    QColor best = lighten ? QColor(Qt::white) : QColor(Qt::black);
    // Lightness in small steps, so that the colour changes no more than it must.
    for (int step = 0; step <= 100; ++step) {
        const double start = hsl.lightnessF();
        const double lightness =
            lighten ? start + (1.0 - start) * step / 100.0 : start * (1.0 - step / 100.0);
        const QColor candidate = drawn(
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness)));
        if (ContrastRatio(candidate, drawn(background)) >= kTextContrast) {
            best = candidate;
            break;
        }
    }
    best.setAlphaF(colour.alphaF());
    return best;
}
