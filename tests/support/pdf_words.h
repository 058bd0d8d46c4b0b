#pragma once

#include <string>
#include <vector>

// The words of a PDF as a reader's text tool finds them (poppler's
// pdftotext -bbox): each with its box in points from the page's top left.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
    double Height() const { return yMax - yMin; }
};

struct PdfPage {
    double width = 0, height = 0; // points
    std::vector<PdfWord> words;
};

struct PdfText {
    std::string title;
    std::vector<PdfPage> pages;
    std::string error; // why the PDF could not be read, empty when it was
};

// The words on the same line as word (their middles within its height),
// word among them, left to right: a row of a table as a reader sees it,
// whatever order pdftotext read the page in.
std::vector<PdfWord> LineOf(const PdfPage& page, const PdfWord& word);

// Every word of the PDF, page after page, in pdftotext's order.
std::vector<std::string> WordsOf(const PdfText& pdf);

// Reads the PDF's bytes with pdftotext (QUILLFEN_PDFTOTEXT, from poppler-utils).
PdfText ReadPdfText(const std::string& pdf);

// Renders page (from 1) of the PDF's bytes as a grey-scale PNG file at dpi
// dots per inch (pdftoppm, QUILLFEN_PDFTOPPM): what a reader's viewer shows.
// Empty when it was made, otherwise why not.
std::string RenderPdfPage(const std::string& pdf, int page, int dpi, const std::string& pngFile);
