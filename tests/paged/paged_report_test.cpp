// Reports on paper, checked as a reader sees the printed pages: the words a
// PDF reader finds on each page, their size and place.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include "open_watch.h"
#include "paged/page_work.h"
#include "paged/paged_report.h"
#include "pdf_words.h"
#include "plan/repayment_plan.h"
#include "report/payment_calculators.h"
#include "report/plan_report_html.h"

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kMargin = 15.0 * kPointsPerMillimetre;
constexpr double kA4Width = 210.0 * kPointsPerMillimetre;
constexpr double kA4Height = 297.0 * kPointsPerMillimetre;
// pdftotext gives positions to about a hundredth of a point; borders and
// rounding may reach a little over the margin.
constexpr double kTolerance = 0.75;

std::string ToStd(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

PdfText PdfOf(const std::string& html, const QString& title) {
    const QByteArray pdf =
        ReportPdf(QByteArray(html.data(), static_cast<qsizetype>(html.size())), title);
    return ReadPdfText(ToStd(pdf));
}

// The height the PDF reader gives a word set in the reports' cell font at
// this many points, made by drawing it at that size.
double HeightOfWordAt(double points) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QFont font;
        font.setFamilies({"arial", "verdana", "helvetica", "lucidia", "sans-serif"});
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.drawText(QPointF(1000, 1000), "Reference");
    }
    const PdfText text = ReadPdfText(ToStd(buffer.data()));
    return text.pages.empty() || text.pages[0].words.empty() ? 0.0
                                                             : text.pages[0].words[0].Height();
}

// The footer: the line that starts with "Page", below everything else
// visible on the page.
std::vector<PdfWord> FooterOf(const PdfPage& page) {
    const auto start = std::find_if(page.words.rbegin(), page.words.rend(),
                                    [](const PdfWord& word) { return word.text == "Page"; });
    if (start == page.words.rend()) {
        return {};
    }
    std::vector<PdfWord> footer;
    for (const PdfWord& word : page.words) {
        if (std::abs(word.yMin - start->yMin) < 0.5) {
            footer.push_back(word);
        }
    }
    std::sort(footer.begin(), footer.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return footer;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class MortgageOnPaper : public testing::Test {
protected:
    static void SetUpTestSuite() {
        html = new std::string(
            CMortgagePaymentCalculator(150000.0, 5.0, 20, Monthly, 15.0).BuildReport("$", true));
        pdf = new PdfText(PdfOf(*html, "Mortgage Payment Report"));
    }
    static void TearDownTestSuite() {
        delete pdf;
        delete html;
    }
    static std::string* html;
    static PdfText* pdf;
};
std::string* MortgageOnPaper::html = nullptr;
PdfText* MortgageOnPaper::pdf = nullptr;

TEST_F(MortgageOnPaper, CellTextIsNinePointAndTheFiguresAreThere) {
    ASSERT_EQ(pdf->error, "");
    ASSERT_FALSE(pdf->pages.empty());
    const double ninePoint = HeightOfWordAt(9.0);
    ASSERT_GT(ninePoint, 9.0);
    std::map<std::string, double> heights;
    for (const PdfPage& page : pdf->pages) {
        for (const PdfWord& word : page.words) {
            heights.emplace(word.text, word.Height());
        }
    }
    // Figures in ordinary (not bold) cells: the totals, month 1's row.
    for (const char* figure : {"$201946.46", "$531.25", "$310.19", "$127189.81"}) {
        ASSERT_TRUE(heights.contains(figure)) << figure;
        EXPECT_NEAR(heights[figure], ninePoint, ninePoint * 0.02) << figure;
    }
    EXPECT_TRUE(heights.contains("$841.44"));
}

TEST_F(MortgageOnPaper, A4PagesWithFifteenMillimetreMarginsAndTheTitle) {
    ASSERT_EQ(pdf->error, "");
    EXPECT_EQ(pdf->title, "Mortgage Payment Report");
    double left = kA4Width;
    double top = kA4Height;
    for (const PdfPage& page : pdf->pages) {
        EXPECT_NEAR(page.width, kA4Width, 1.0);
        EXPECT_NEAR(page.height, kA4Height, 1.0);
        for (const PdfWord& word : page.words) {
            EXPECT_GE(word.xMin, kMargin - kTolerance) << word.text;
            EXPECT_LE(word.xMax, page.width - kMargin + kTolerance) << word.text;
            EXPECT_GE(word.yMin, kMargin - kTolerance) << word.text;
            EXPECT_LE(word.yMax, page.height - kMargin + kTolerance) << word.text;
            left = std::min(left, word.xMin);
            top = std::min(top, word.yMin);
        }
    }
    // The table fills the page up to the margins: text starts within a
    // cell's padding of them.
    EXPECT_LT(left, kMargin + 8.0);
    EXPECT_LT(top, kMargin + 8.0);
}

TEST_F(MortgageOnPaper, EveryPageEndsWithPageNOfM) {
    ASSERT_EQ(pdf->error, "");
    const std::size_t pages = pdf->pages.size();
    EXPECT_GE(pages, 5u);
    for (std::size_t i = 0; i < pages; ++i) {
        const std::vector<PdfWord> footer = FooterOf(pdf->pages[i]);
        ASSERT_EQ(footer.size(), 4u) << "page " << i + 1;
        EXPECT_EQ(footer[0].text, "Page");
        EXPECT_EQ(footer[1].text, std::to_string(i + 1));
        EXPECT_EQ(footer[2].text, "of");
        EXPECT_EQ(footer[3].text, std::to_string(pages));
        // Centred under the body.
        EXPECT_NEAR((footer[0].xMin + footer[3].xMax) / 2, kA4Width / 2, 2.0);
    }
}

// Every amount of the report is printed exactly once (none lost at a page
// end, none printed twice), and a row is never cut: each year's totals cell,
// three lines, is whole on one page.
TEST_F(MortgageOnPaper, RowsAreWholeAndNothingIsPrintedTwice) {
    ASSERT_EQ(pdf->error, "");
    std::size_t amounts = 0;
    for (const PdfPage& page : pdf->pages) {
        std::size_t outgoings = 0;
        std::size_t principal = 0;
        const std::vector<PdfWord> footer = FooterOf(page);
        ASSERT_FALSE(footer.empty());
        const double footerTop = footer.front().yMin;
        for (const PdfWord& word : page.words) {
            amounts += word.text.starts_with("$") ? 1 : 0;
            outgoings += word.text == "Outgoings:" ? 1 : 0;
            principal += word.text == "towards" ? 1 : 0;
            if (word.yMin < footerTop - 0.5) {
                EXPECT_LT(word.yMax, footerTop) << word.text;
            }
        }
        EXPECT_EQ(outgoings, principal) << "a totals cell split across pages";
    }
    EXPECT_EQ(amounts, Count(*html, "$"));
}

// A cell taller than a page starts on the first page and is cut between
// two of its lines: each line is seen once, inside a page's body.
TEST(PagedReport, ACellTallerThanAPageIsCutBetweenLines) {
    std::string html = "<table border=\"1\"><tr><td>";
    for (int line = 1; line <= 150; ++line) {
        html += "line" + std::to_string(line) + "<br>";
    }
    html += "</td></tr></table>";
    const PdfText pdf = PdfOf(html, "Tall");
    ASSERT_EQ(pdf.error, "");
    EXPECT_GE(pdf.pages.size(), 3u);
    std::map<std::string, int> seen;
    for (const PdfPage& page : pdf.pages) {
        const std::vector<PdfWord> footer = FooterOf(page);
        ASSERT_FALSE(footer.empty());
        const double footerTop = footer.front().yMin;
        for (const PdfWord& word : page.words) {
            // A line of the same cell that belongs to the next page may be in
            // the PDF, painted outside the page's body where it is cut away.
            if (word.yMin >= kMargin - kTolerance && word.yMax < footerTop) {
                ++seen[word.text];
            }
        }
    }
    EXPECT_EQ(seen["line1"], 1);
    for (int line = 1; line <= 150; ++line) {
        EXPECT_EQ(seen["line" + std::to_string(line)], 1) << line;
    }
    const auto& first = pdf.pages.front().words;
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const PdfWord& w) {
        return w.text == "line40";
    })) << "the first page is left empty";
}

// Laying a report out for paper reads no file it names: an existing image
// and style sheet are never opened, and the text is as without them.
TEST(PagedReport, NamedFilesAreNeverOpened) {
    char folder[] = "/tmp/quillfen-paged-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string image = std::string(folder) + "/picture.png";
    const std::string sheet = std::string(folder) + "/style.css";
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(image)));
    std::ofstream(sheet) << "td { font-size: 40px }";

    const std::string html = "<html><head><link rel=\"stylesheet\" href=\"" + sheet +
                             "\"></head><table><tr><td>Figures <img src=\"" + image +
                             "\"> <img src=\"file://" + image + "\"></td></tr></table></html>";
    const OpenWatch watch({image, sheet});
    const PdfText pdf = PdfOf(html, "Named");
    EXPECT_EQ(watch.Opens(), 0);
    ASSERT_EQ(pdf.error, "");
    ASSERT_EQ(pdf.pages.size(), 1u);
    const PdfWord& figures = pdf.pages[0].words.front();
    EXPECT_EQ(figures.text, "Figures");
    EXPECT_LT(figures.Height(), 20.0) << "the style sheet was read";
    std::filesystem::remove_all(folder);
}

// Every word of every page, in reading order, each followed by a space.
std::string AllWords(const PdfText& pdf) {
    std::string words;
    for (const PdfPage& page : pdf.pages) {
        for (const PdfWord& word : page.words) {
            words += word.text + " ";
        }
    }
    return words;
}

// Each currency's symbol reaches the paper as the character it is: the plan
// report is UTF-8 (it says so), the payment reports are ASCII with the
// symbols as character references. "Â" is the mark of UTF-8 read as Latin-1.
TEST(PagedReport, CurrencySymbolsPrintAsTheirCharacters) {
    const auto plan = [](const char* currency) {
        LoanTerms terms = DefaultLoanTerms();
        terms.years = 1;
        terms.currency = currency;
        const auto computed = ComputeRepaymentPlan(terms, PlanExtras{});
        return PlanReportHtml(std::get<RepaymentPlan>(computed));
    };
    const struct {
        const char* name;
        std::string html;
        const char* amount; // the loan amount as printed
    } cases[] = {
        {"plan, pound", plan("pound"),
         "\xC2\xA3"
         "250,000.00"},
        {"plan, euro", plan("euro"),
         "\xE2\x82\xAC"
         "250,000.00"},
        {"payment report, pound",
         CLoanCalculator(250000.0, 8.0, 1, Monthly).BuildReport("&#8356;", false),
         "\xE2\x82\xA4"
         "250000.00"},
        {"payment report, euro",
         CLoanCalculator(250000.0, 8.0, 1, Monthly).BuildReport("&#8364;", false),
         "\xE2\x82\xAC"
         "250000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfText pdf = PdfOf(c.html, "Currency");
        ASSERT_EQ(pdf.error, "");
        const std::string words = AllWords(pdf);
        EXPECT_NE(words.find(c.amount), std::string::npos) << words;
        EXPECT_EQ(words.find("\xC3\x82"), std::string::npos) << words; // no "Â"
    }
}

// A job cancelled before it starts makes no PDF; one left alone makes the
// whole PDF and ends having counted every page.
TEST(PagedReport, AJobCancelledMakesNoPdf) {
    const std::string html = CLoanCalculator(1000.0, 10.0, 3, Monthly).BuildReport("$", true);
    const QByteArray bytes(html.data(), static_cast<qsizetype>(html.size()));
    PageWork cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(ReportPdf(bytes, "Loan Payment Report", &cancelled).isEmpty());

    PageWork whole;
    const PdfText pdf = ReadPdfText(ToStd(ReportPdf(bytes, "Loan Payment Report", &whole)));
    EXPECT_GT(pdf.pages.size(), 1u);
    EXPECT_EQ(whole.Total(), static_cast<int>(pdf.pages.size()));
    EXPECT_EQ(whole.Done(), whole.Total());
}

TEST(PagedReport, AnEmptyReportIsOnePage) {
    const PdfText pdf = PdfOf("", "Empty");
    ASSERT_EQ(pdf.error, "");
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(FooterOf(pdf.pages[0]).size(), 4u);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
