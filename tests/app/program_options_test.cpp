// Both programs as a terminal user runs them: --version and --help answer
// at once, on standard output, with status 0, and need no display.

#include <string>

#include <gtest/gtest.h>

#include "quillfen_version.h"
#include "shell_run.h"

namespace {

// Runs command with no display at all and no platform chosen (the widget
// tests' offscreen one is not passed on), standard error dropped.
ShellRun RunWithoutDisplay(const std::string& command) {
    return RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + command +
                    " 2>/dev/null");
}

TEST(ProgramOptions, BothProgramsPrintTheOneVersion) {
    const std::string expected = std::string("Quillfen ") + QUILLFEN_VERSION + "\n";
    EXPECT_TRUE(std::string(QUILLFEN_VERSION).starts_with("1.")) << QUILLFEN_VERSION;
    for (const std::string& command :
         {std::string(QUILLFEN_PROGRAM) + " --version", std::string(QUILLFEN_PROGRAM) + " -v",
          std::string(QUILLFEN_REPORT_PROGRAM) + " --version"}) {
        const ShellRun run = RunWithoutDisplay(command);
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out, expected) << command;
    }
}

TEST(ProgramOptions, HelpListsTheOptionsAndQtsStandardOnes) {
    const ShellRun run = RunWithoutDisplay(std::string(QUILLFEN_PROGRAM) + " --help");
    EXPECT_EQ(run.status, 0);
    for (const char* expected : {"Works out the repayments of a loan or a home mortgage.",
                                 "--version", "--help", "--platform"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << " in\n" << run.out;
    }
}

} // namespace
