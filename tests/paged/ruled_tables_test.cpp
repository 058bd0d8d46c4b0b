// The plan's schedule on paper, as a reader's viewer shows it: a line
// between every two rows and every two columns, none through the text, and
// each page's part of the table closed above and below.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "paged/paged_report.h"
#include "pdf_words.h"
#include "plan/repayment_plan.h"
#include "report/plan_report_html.h"

namespace {

// Three device pixels to a CSS pixel: a one-pixel rule covers at least two
// rows or columns of the image whole, and is as dark as its colour.
constexpr int kDpi = 288;
constexpr double kPixelsPerPoint = kDpi / 72.0;
// Darker than any cell background (the header's #dddddd is 221), lighter
// than the rules' #999999 (153).
constexpr int kRuleGrey = 200;
// How far a vertical rule stays from the text on either side: the cells'
// padding is 6 CSS pixels, 4.5 pt.
constexpr double kColumnClearance = 2.0;

struct Line {
    double top, bottom;
    std::vector<PdfWord> words;
};

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isdigit(c) || c == ',';
    });
}

// The schedule's rows on a page: lines of seven words that start with a
// period number, or "Year" with its number.
std::vector<Line> ScheduleRows(const PdfPage& page) {
    std::vector<Line> lines;
    for (const PdfWord& word : page.words) {
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const Line& l) { return std::abs(l.top - word.yMin) < 1.0; });
        if (line == lines.end()) {
            lines.push_back({word.yMin, word.yMax, {}});
            line = std::prev(lines.end());
        }
        line->words.push_back(word);
        line->bottom = std::max(line->bottom, word.yMax);
    }
    // pdftotext hands words on in its reading order, which may run down a
    // column before it crosses a row: each line is read left to right.
    for (Line& line : lines) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    }
    std::erase_if(lines, [](const Line& line) {
        return line.words.size() != 7 ||
               !(IsNumber(line.words[0].text) || line.words[0].text == "Year");
    });
    std::sort(lines.begin(), lines.end(),
              [](const Line& a, const Line& b) { return a.top < b.top; });
    return lines;
}

int Pixel(double points) {
    return static_cast<int>(std::lround(points * kPixelsPerPoint));
}

// Whether some row of pixels strictly between heights from and to (points)
// is dark across left to right: a horizontal rule.
bool RuledAcross(const QImage& image, double from, double to, double left, double right) {
    for (int y = Pixel(from) + 1; y < Pixel(to); ++y) {
        int dark = 0;
        for (int x = Pixel(left); x < Pixel(right); ++x) {
            dark += qGray(image.pixel(x, y)) < kRuleGrey ? 1 : 0;
        }
        if (dark == Pixel(right) - Pixel(left)) {
            return true;
        }
    }
    return false;
}

// Whether some column of pixels strictly between from and to (points) is
// dark from top to bottom: a vertical rule.
bool RuledDown(const QImage& image, double from, double to, double top, double bottom) {
    for (int x = Pixel(from) + 1; x < Pixel(to); ++x) {
        int dark = 0;
        for (int y = Pixel(top); y < Pixel(bottom); ++y) {
            dark += qGray(image.pixel(x, y)) < kRuleGrey ? 1 : 0;
        }
        if (dark == Pixel(bottom) - Pixel(top)) {
            return true;
        }
    }
    return false;
}

TEST(RuledTables, EveryRowAndColumnOfTheScheduleIsRuledOnEveryPage) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = 2;
    terms.periodicity = Weekly;
    const std::string html =
        PlanReportHtml(std::get<RepaymentPlan>(ComputeRepaymentPlan(terms, PlanExtras{})));
    const QByteArray pdfBytes =
        ReportPdf(QByteArray(html.data(), static_cast<qsizetype>(html.size())), "Plan");
    const std::string pdf(pdfBytes.constData(), static_cast<std::size_t>(pdfBytes.size()));
    const PdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.error, "");
    ASSERT_GE(text.pages.size(), 3u);
    const QTemporaryDir folder;

    // The first page has the table's top; the second is cut from the first
    // between two rows; the last has the table's end.
    for (const int page : {1, 2, static_cast<int>(text.pages.size())}) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string png = folder.filePath("page.png").toStdString();
        ASSERT_EQ(RenderPdfPage(pdf, page, kDpi, png), "");
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        const std::vector<Line> rows = ScheduleRows(text.pages[page - 1]);
        ASSERT_GE(rows.size(), 2u);

        double left = rows[0].words.front().xMin;
        double right = rows[0].words.back().xMax;
        for (const Line& row : rows) {
            left = std::min(left, row.words.front().xMin);
            right = std::max(right, row.words.back().xMax);
        }
        // Above the first row and below the last (the page's part of the
        // table is closed), and between every two rows.
        EXPECT_TRUE(RuledAcross(image, rows.front().top - 8, rows.front().top, left, right));
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_TRUE(RuledAcross(image, rows[i - 1].bottom, rows[i].top, left, right))
                << "between " << rows[i - 1].words[0].text << " and " << rows[i].words[0].text;
        }
        EXPECT_TRUE(RuledAcross(image, rows.back().bottom, rows.back().bottom + 8, left, right));

        // Left of the first column, between every two, right of the last;
        // rows of periods only, as a year's row has its label in two words.
        std::vector<Line> periods = rows;
        std::erase_if(periods, [](const Line& row) { return row.words[0].text == "Year"; });
        ASSERT_FALSE(periods.empty());
        std::vector<double> columnLeft(7, right);
        std::vector<double> columnRight(7, left);
        for (const Line& row : periods) {
            for (std::size_t column = 0; column < 7; ++column) {
                columnLeft[column] = std::min(columnLeft[column], row.words[column].xMin);
                columnRight[column] = std::max(columnRight[column], row.words[column].xMax);
            }
        }
        const double top = rows.front().top;
        const double bottom = rows.back().bottom;
        // The periods are set right: the page's margin is the bound on the left.
        const double clear = kColumnClearance;
        EXPECT_TRUE(RuledDown(image, 36, columnLeft[0] - clear, top, bottom));
        for (std::size_t column = 1; column < 7; ++column) {
            EXPECT_TRUE(RuledDown(image, columnRight[column - 1] + clear,
                                  columnLeft[column] - clear, top, bottom))
                << "left of column " << column + 1;
        }
        EXPECT_TRUE(RuledDown(image, columnRight[6] + clear, columnRight[6] + 12, top, bottom));
    }
}

} // namespace
