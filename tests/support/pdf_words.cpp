#include "pdf_words.h"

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

} // namespace

PdfText ReadPdfText(const std::string& pdf) {
    PdfText result;
    const std::string tool = QUILLFEN_PDFTOTEXT;
    if (tool.empty()) {
        result.error = "pdftotext (poppler-utils) is needed to read PDFs";
        return result;
    }
    char name[] = "/tmp/quillfen-pdf-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0 || ::write(fd, pdf.data(), pdf.size()) != static_cast<ssize_t>(pdf.size())) {
        result.error = "cannot write a temporary PDF";
        return result;
    }
    ::close(fd);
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
