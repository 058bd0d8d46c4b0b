// quillfen-report: writes a loan or mortgage payment report from the command line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/atomic_file.h"
#include "cli/plan_command.h"
#include "cli/report_command.h"
#include "quillfen_version.h"

namespace {

int WriteToStandardOutput(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quillfen-report: cannot write the report: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        return WriteToStandardOutput("Quillfen " QUILLFEN_VERSION "\n");
    }
    if (!args.empty() && args[0] == "plan") {
        return RunPlanCommand(std::span(args).subspan(1));
    }
    const ParsedCommand command = ParseReportCommand(args);

    if (const auto* error = std::get_if<UsageError>(&command)) {
        std::fprintf(stderr, "quillfen-report: %s\n", error->message.c_str());
        return 2;
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        const std::string usage = std::string(ReportCommandUsage()) + "\n" +
                                  std::string(PlanCommandUsage());
        return WriteToStandardOutput(usage);
    }

    const auto& request = std::get<ReportRequest>(command);
    std::string report;
    try {
        report = BuildRequestedReport(request);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a report this long\n");
        return 1;
    } catch (const std::length_error&) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a report this long\n");
        return 1;
    }

    if (!request.outputPath) {
        return WriteToStandardOutput(report);
    }
    std::string reason;
    if (!WriteFileAtomically(*request.outputPath, report, reason)) {
        std::fprintf(stderr, "quillfen-report: cannot write %s: %s\n",
                     request.outputPath->c_str(), reason.c_str());
        return 1;
    }
    return 0;
}
