#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/loan_terms.h"

// What `quillfen-report` was asked for, once its arguments have been read.
struct ReportRequest {
    LoanTerms terms;
    bool showAmortization = false;
    std::optional<std::string> outputPath; // standard output when absent
};

struct HelpRequest {};

// A bad command line: one line, naming the offending argument.
struct UsageError {
    std::string message;
};

using ParsedCommand = std::variant<ReportRequest, HelpRequest, UsageError>;

// Reads the arguments after the program name. Defaults are those of the pages.
ParsedCommand ParseReportCommand(std::span<const std::string_view> args);

// The report's exact bytes for a request that parsed.
std::string BuildRequestedReport(const ReportRequest& request);

std::string_view ReportCommandUsage();

// Strict readers: the whole text must be the number, with no blanks around it.
std::optional<double> ParseStrictNumber(std::string_view text);
std::optional<long long> ParseStrictInteger(std::string_view text);
