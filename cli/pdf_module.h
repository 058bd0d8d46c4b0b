#pragma once

#include <cstddef>

// The entry point of the PDF module (libquillfen-pdf.so), which the command
// line opens only when a PDF is asked for, so that every other call starts
// without loading Qt. Plain C, so that it is found by name.
//
// Lays out html (size bytes) as the report window prints it and hands the
// PDF's bytes to take(context, bytes, size), once; title is the document's
// title (UTF-8, titleSize bytes). Returns 0 when a PDF was made.
extern "C" int
quillfen_pdf_of_report(const char* html, std::size_t size, const char* title, std::size_t titleSize,
                       void (*take)(void* context, const char* bytes, std::size_t size),
                       void* context);

// The module's file name, and the entry point's name and type.
inline constexpr const char* kPdfModuleName = "libquillfen-pdf.so";
inline constexpr const char* kPdfEntryPoint = "quillfen_pdf_of_report";
using PdfEntryPoint = decltype(&quillfen_pdf_of_report);
