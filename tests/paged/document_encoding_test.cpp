// Which encoding a report's bytes are read in: the one the document declares
// where a browser would find the declaration, else Latin-1.

#include <string>

#include <gtest/gtest.h>

#include "paged/document_encoding.h"

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(DocumentEncoding, ReadsTheDeclarationWhereABrowserFindsIt) {
    const std::string filler(1100, ' ');
    const struct {
        const char* name;
        std::string html;
        DocumentEncoding expected;
    } cases[] = {
        {"meta charset", "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">",
         DocumentEncoding::Utf8},
        {"unquoted, upper case", "<HTML><HEAD><META CHARSET=UTF-8></HEAD>", DocumentEncoding::Utf8},
        {"utf8 label", "<meta charset='utf8'/>", DocumentEncoding::Utf8},
        {"http-equiv",
         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>",
         DocumentEncoding::Utf8},
        {"http-equiv, content first",
         "<meta content='text/html;charset=utf-8' http-equiv='content-type'>",
         DocumentEncoding::Utf8},
        {"byte order mark", "\xEF\xBB\xBF<p>\xC2\xA3</p>", DocumentEncoding::Utf8},
        {"undeclared, a byte above 127",
         "<html><td>\xA3"
         "100.00</td></html>",
         DocumentEncoding::Latin1},
        {"empty", "", DocumentEncoding::Latin1},
        {"another charset", "<meta charset=\"iso-8859-1\"><p>\xA3</p>", DocumentEncoding::Latin1},
        {"content without http-equiv", "<meta content=\"text/html; charset=utf-8\">",
         DocumentEncoding::Latin1},
        {"inside a comment", "<!-- <meta charset=\"utf-8\"> --><p>x</p>", DocumentEncoding::Latin1},
        {"inside another tag's attribute", "<p title=\"<meta charset=utf-8>\">x</p>",
         DocumentEncoding::Latin1},
        {"the first declaration wins", "<meta charset=\"windows-1252\"><meta charset=\"utf-8\">",
         DocumentEncoding::Latin1},
        {"beyond the first 1024 bytes", "<html>" + filler + "<meta charset=\"utf-8\">",
         DocumentEncoding::Latin1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeclaredEncoding(Bytes(c.html)), c.expected) << c.name;
    }
}

TEST(DocumentEncoding, DecodesInTheDeclaredEncoding) {
    const struct {
        const char* name;
        std::string html;
        QString text;
    } cases[] = {
        {"utf-8", "<meta charset=\"utf-8\">\xC2\xA3 \xE2\x82\xAC",
         QStringLiteral(u"<meta charset=\"utf-8\">£ €")},
        {"byte order mark dropped", "\xEF\xBB\xBF\xC2\xA3", QStringLiteral(u"£")},
        {"undeclared: byte for character", "<td>\xA3\xC2\xA3</td>",
         QStringLiteral(u"<td>£Â£</td>")},
        {"character references stay as written", "<td>&#8356;100</td>",
         QStringLiteral(u"<td>&#8356;100</td>")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeDocument(Bytes(c.html)), c.text) << c.name;
    }
}

} // namespace
