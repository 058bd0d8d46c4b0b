#pragma once

#include <QByteArray>
#include <QString>

// How a report's bytes become text, the same for the report view and for
// paper: in the encoding the document declares, found as a browser finds it
// before it parses (a UTF-8 byte order mark, or a <meta charset> or <meta
// http-equiv="Content-Type" content="...; charset=..."> in the first 1024
// bytes, outside comments). A document that declares UTF-8 is read as UTF-8;
// any other, and one that declares nothing (the payment reports, pure ASCII
// with their symbols as character references), is read as Latin-1, byte for
// character.
enum class DocumentEncoding { Latin1, Utf8 };

DocumentEncoding DeclaredEncoding(const QByteArray& html);

// The document's text, decoded in its DeclaredEncoding.
QString DecodeDocument(const QByteArray& html);
