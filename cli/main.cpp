// quillfen-report: writes a loan or mortgage payment report, a repayment
// plan, a plan solved for one figure, mortgage deals compared, or what
// settling a credit agreement early costs, from the command line.

#include <span>
#include <string_view>
#include <vector>

#include "cli/compare_command.h"
#include "cli/output_options.h"
#include "cli/output_writer.h"
#include "cli/payment_report_command.h"
#include "cli/plan_command.h"
#include "cli/settle_command.h"
#include "cli/solve_command.h"
#include "quillfen_version.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        return WriteCommandOutput(OutputOptions{}, "Quillfen " QUILLFEN_VERSION "\n");
    }
    if (!args.empty() && args[0] == "plan") {
        return RunPlanCommand(std::span(args).subspan(1));
    }
    if (!args.empty() && args[0] == "solve") {
        return RunSolveCommand(std::span(args).subspan(1));
    }
    if (!args.empty() && args[0] == "compare") {
        return RunCompareCommand(std::span(args).subspan(1));
    }
    if (!args.empty() && args[0] == "settle") {
        return RunSettleCommand(std::span(args).subspan(1));
    }
    return RunReportCommand(args);
}
