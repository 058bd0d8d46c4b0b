// The installed program as a script sees it: its bytes on standard output,
// its exit statuses and its one-line errors.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "calc/payment_calculator.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult RunProgram(const std::string& arguments) {
    const fs::path errFile = fs::temp_directory_path() / ("quillfen-cli-err-" + std::to_string(::getpid()));
    const std::string command =
        std::string(QUILLFEN_REPORT_PROGRAM) + " " + arguments + " 2>" + errFile.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    RunResult result{-1, {}, {}};
    std::array<char, 65536> buffer{};
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), got);
    }
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    result.err = text.str();
    fs::remove(errFile);
    return result;
}

TEST(ReportProgram, WritesTheReportBytesAndNothingElse) {
    const RunResult run = RunProgram("loan --years 40 --periodicity Weekly --amortization");
    CLoanCalculator calculator(250000.0, 8.0, 40, Weekly);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, calculator.BuildReport("$", true));
    EXPECT_EQ(run.err, "");
}

TEST(ReportProgram, BadArgumentsGiveOneLineStatus2AndNoOutput) {
    const RunResult run = RunProgram("mortgage --rate 5%");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--rate"), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(ReportProgram, HelpPrintsUsage) {
    const RunResult run = RunProgram("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillfen-report loan"), std::string::npos);
    EXPECT_NE(run.out.find("quillfen-report mortgage"), std::string::npos);
}

TEST(ReportProgram, WritesToAFileOrFailsWithTheReason) {
    const fs::path dir = fs::temp_directory_path() / ("quillfen-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "mortgage.htm";

    RunResult run = RunProgram("mortgage --output " + target.string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    std::ifstream file(target, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    CMortgagePaymentCalculator calculator(150000.0, 5.0, 20, Monthly, 15.0);
    EXPECT_EQ(bytes.str(), calculator.BuildReport("$", false));

    run = RunProgram("mortgage --output " + (dir / "no" / "such" / "folder.htm").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    fs::remove_all(dir);
}

} // namespace
