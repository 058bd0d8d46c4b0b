#include "report/document_format.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct DocumentFormatName {
    DocumentFormat format;
    std::string_view name;   // as --format takes it: "html", "pdf", "csv", "text"
    std::string_view suffix; // put on a file name typed without one: "htm", "pdf", ...
};

constexpr std::array<DocumentFormatName, 4> kFormats{{
    {DocumentFormat::Html, "html", "htm"},
    {DocumentFormat::Pdf, "pdf", "pdf"},
    {DocumentFormat::Csv, "csv", "csv"},
    {DocumentFormat::Text, "text", "txt"},
}};

bool SameLetters(std::string_view typed, std::string_view lowercase) {
    return std::ranges::equal(typed, lowercase, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

std::optional<DocumentFormat> DocumentFormatNamed(std::string_view name) {
    for (const DocumentFormatName& entry : kFormats) {
        if (entry.name == name) {
            return entry.format;
        }
    }
    return std::nullopt;
}

std::optional<DocumentFormat> DocumentFormatOfSuffix(std::string_view suffix) {
    // Both of the usual spellings of an HTML file name.
    if (SameLetters(suffix, "html")) {
        return DocumentFormat::Html;
    }
    for (const DocumentFormatName& entry : kFormats) {
        if (SameLetters(suffix, entry.suffix)) {
            return entry.format;
        }
    }
    return std::nullopt;
}

std::string_view SuffixOf(DocumentFormat format) {
    for (const DocumentFormatName& entry : kFormats) {
        if (entry.format == format) {
            return entry.suffix;
        }
    }
    return {};
}
