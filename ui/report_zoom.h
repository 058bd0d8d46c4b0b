#pragma once

#include <QString>

// How the report view zooms its text, as a web browser does: in steps of a
// fixed ladder of percentages, 100 % being where it starts. Only the view's
// text is scaled; the document's source, and what is saved and printed from
// it, never change.

// The zoom steps, in percent, smallest first.
inline constexpr int kZoomSteps[] = {30,  50,  67,  80,  90,  100, 110,
                                     120, 133, 150, 170, 200, 240, 300};
inline constexpr int kNoZoom = 100;

// The step after percent (larger), or before it (smaller); the largest and
// smallest steps stay where they are.
int NextZoomStep(int percent);
int PreviousZoomStep(int percent);

// Style rules with every font size given in pixels or points multiplied by
// scale ("td { font-size : 12px; }" at 1.5 -> "td { font-size : 18px; }").
// Pixel sizes stay whole (Qt's rich text takes no fraction of a pixel), and
// never below one pixel.
QString ScaledFontSizes(const QString& rules, double scale);
