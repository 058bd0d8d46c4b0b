#pragma once

#include <QRect>

class QFont;

// Dialog layouts are written in dialog units, which scale with the dialog's
// font: one horizontal unit is a quarter of the font's average character width,
// one vertical unit an eighth of its height. Controls placed in these units
// keep their proportions at any font size or screen scale.
class DialogUnits {
public:
    // Base units measured from the font's metrics (average width of the Latin
    // letters, rounded; line height).
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    // A rectangle given as x, y, width, height in dialog units; its corners
    // are converted.
    QRect ToPixels(const QRect& units) const;

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    int m_nBaseX;
    int m_nBaseY;
};
