#pragma once

#include <string>
#include <string_view>

// An HTML report as a PDF document (A4, titled title), laid out as the report
// window prints it. Runs on Qt's offscreen platform, so no display is needed;
// where the process has no Qt application yet, one exists for the call.
// Qt itself is loaded only then, from a module (pdf_module.h).
// Empty when no PDF could be made.
std::string PdfOfReport(std::string_view html, std::string_view title);
