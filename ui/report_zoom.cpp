/*
 * Steps a zoom percentage along the kZoomSteps ladder and rewrites the font sizes in style rules
 * for a scale. The step functions search the sorted ladder in a binary way and clamp at its ends.
 * ScaledFontSizes copies the rules and changes only the number and unit of each pixel or point
 * size.
 */
#include "ui/report_zoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QRegularExpression>

// upper_bound gives the first step above percent, so 95 goes to 100 and 100 to 110; at 300 or
// above it stays 300.
int NextZoomStep(int percent) {
    const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return next != std::end(kZoomSteps) ? *next : kZoomSteps[std::size(kZoomSteps) - 1];
}

// lower_bound gives the first step not below percent, and the one before it is the next smaller:
// 100 goes to 90, 95 to 90, and 30 or less gives 30.
int PreviousZoomStep(int percent) {
    const auto* at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return at != std::begin(kZoomSteps) ? *std::prev(at) : kZoomSteps[0];
}

QString ScaledFontSizes(const QString& rules, double scale) {
    static const QRegularExpression size(
        QStringLiteral("(font-size\\s*:\\s*)(\\d+(?:\\.\\d+)?|\\.\\d+)\\s*(px|pt)"),
        QRegularExpression::CaseInsensitiveOption);
    QString scaled;
    scaled.reserve(rules.size());
    qsizetype copied = 0;
    // Text between matches is copied as is. Space before the unit is dropped, so "12 pt" at 1.5
    // becomes "18.00pt". A pixel size of 1 at 0.3 rounds to 0 and is raised to 1.
    for (auto matches = size.globalMatch(rules); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        scaled.append(QStringView(rules).sliced(copied, match.capturedStart() - copied));
        const double value = match.captured(2).toDouble() * scale;
        const bool pixels =
            match.captured(3).compare(QLatin1StringView("px"), Qt::CaseInsensitive) == 0;
        scaled.append(match.captured(1));
        scaled.append(pixels ? QString::number(std::max(1L, std::lround(value)))
                             : QString::number(value, 'f', 2));
        scaled.append(match.captured(3));
        copied = match.capturedEnd();
    }
    // The text after the last match is appended, and rules with no size come back whole.
    scaled.append(QStringView(rules).sliced(copied));
    return scaled;
}
