// quillfen-report: writes a loan or mortgage payment report from the command line.

#include <string_view>
#include <vector>

#include "cli/report_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunReportCommand(args);
}
