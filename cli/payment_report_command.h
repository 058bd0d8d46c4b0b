#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/loan_terms.h"
#include "cli/command_line.h"
#include "cli/output_options.h"

// What `quillfen-report loan|mortgage` was asked for, once its arguments have
// been read.
struct ReportRequest {
    LoanTerms terms;
    bool showAmortization = false;
    OutputOptions output;
};

using ParsedCommand = std::variant<ReportRequest, HelpRequest, UsageError>;

// Reads the arguments after the program name. Defaults are those of the
// pages. A report too long to make is refused as the pages refuse it.
ParsedCommand ParseReportCommand(std::span<const std::string_view> args);

// The requested document's bytes: the HTML report exactly as the pages make
// it, the schedule as CSV, or the report as PDF.
std::string BuildRequestedReport(const ReportRequest& request);

std::string_view ReportCommandUsage();

// Runs the command: reads the arguments, writes the document, and returns
// the exit status (0 done, 1 not written, 2 bad arguments).
int RunReportCommand(std::span<const std::string_view> args);
