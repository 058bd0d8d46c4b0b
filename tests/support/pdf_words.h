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

// Reads the PDF's bytes with pdftotext (QUILLFEN_PDFTOTEXT, from poppler-utils).
PdfText ReadPdfText(const std::string& pdf);
