#pragma once

#include <initializer_list>

class QChartView;
class QValueAxis;

// A chart in the window's colours, dark ones too: the window's background,
// its text colour for labels, titles and the legend, faint lines and grid.
// The lines' own colours are left to the chart.
void ApplyChartPalette(QChartView* view, std::initializer_list<QValueAxis*> axes);
