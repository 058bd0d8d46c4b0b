#pragma once

#include <QColor>

// The contrast of two colours as accessibility guidelines measure it: from
// 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// colour, made lighter on a dark background or darker on a light one, just
// enough (in lightness, keeping its hue) to reach a contrast of at least 4.5
// against background, the ratio asked of text. A colour that reaches it
// already is returned as it is.
QColor ReadableOn(const QColor& colour, const QColor& background);
