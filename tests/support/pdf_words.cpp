#include "pdf_words.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "shell_run.h"

namespace {

std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string key = name + "=\"";
    const auto at = tag.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const auto begin = at + key.size();
    return tag.substr(begin, tag.find('"', begin) - begin);
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), plain);
        }
    }
    return text;
}

// Writes the PDF's bytes to a new temporary file: its name, or empty.
std::string TemporaryPdf(const std::string& pdf) {
    char name[] = "/tmp/quillfen-pdf-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) {
        return {};
    }
    const bool written = ::write(fd, pdf.data(), pdf.size()) == static_cast<ssize_t>(pdf.size());
    ::close(fd);
    if (!written) {
        std::filesystem::remove(name);
        return {};
    }
    return name;
}

} // namespace

std::string RenderPdfPage(const std::string& pdf, int page, int dpi, const std::string& pngFile) {
    const std::string tool = QUILLFEN_PDFTOPPM;
    if (tool.empty()) {
        return "pdftoppm (poppler-utils) is needed to render PDFs";
    }
    const std::string suffix = ".png";
    if (!pngFile.ends_with(suffix)) {
        return "the page's file must end with .png";
    }
    const std::string name = TemporaryPdf(pdf);
    if (name.empty()) {
        return "cannot write a temporary PDF";
    }
    const std::string number = std::to_string(page);
    const ShellRun run = RunShell(tool + " -gray -singlefile -png -r " + std::to_string(dpi) +
                                  " -f " + number + " -l " + number + " " + name + " '" +
                                  pngFile.substr(0, pngFile.size() - suffix.size()) + "' 2>&1");
    std::filesystem::remove(name);
    return run.status == 0 ? std::string() : "pdftoppm failed: " + run.out;
}

PdfText ReadPdfText(const std::string& pdf) {
    PdfText result;
    const std::string tool = QUILLFEN_PDFTOTEXT;
    if (tool.empty()) {
        result.error = "pdftotext (poppler-utils) is needed to read PDFs";
        return result;
    }
    const std::string name = TemporaryPdf(pdf);
    if (name.empty()) {
        result.error = "cannot write a temporary PDF";
        return result;
    }
    const ShellRun run = RunShell(tool + " -bbox " + name + " - 2>&1");
    const std::string& xml = run.out;
    std::filesystem::remove(name);
    if (run.status != 0) {
        result.error = "pdftotext failed: " + xml;
        return result;
    }

    if (const auto title = xml.find("<title>"); title != std::string::npos) {
        result.title = Unescaped(xml.substr(title + 7, xml.find("</title>") - title - 7));
    }
    for (auto at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const auto close = xml.find('>', at);
        const std::string tag = xml.substr(at, close - at + 1);
        if (tag.starts_with("<page ")) {
            result.pages.push_back(
                {std::stod(Attribute(tag, "width")), std::stod(Attribute(tag, "height")), {}});
        } else if (tag.starts_with("<word ") && !result.pages.empty()) {
            const auto end = xml.find("</word>", close);
            result.pages.back().words.push_back(
                {std::stod(Attribute(tag, "xMin")), std::stod(Attribute(tag, "yMin")),
                 std::stod(Attribute(tag, "xMax")), std::stod(Attribute(tag, "yMax")),
                 Unescaped(xml.substr(close + 1, end - close - 1))});
        }
    }
    return result;
}

std::vector<std::string> WordsOf(const PdfText& pdf) {
    std::vector<std::string> words;
    for (const PdfPage& page : pdf.pages) {
        for (const PdfWord& word : page.words) {
            words.push_back(word.text);
        }
    }
    return words;
}

std::vector<PdfWord> LineOf(const PdfPage& page, const PdfWord& word) {
    std::vector<PdfWord> line;
    for (const PdfWord& other : page.words) {
        const double middle = (other.yMin + other.yMax) / 2;
        if (middle > word.yMin && middle < word.yMax) {
            line.push_back(other);
        }
    }
    std::sort(line.begin(), line.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}
