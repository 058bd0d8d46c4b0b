#pragma once

#include <filesystem>
#include <string>

// What a shell command printed on standard output, and how it ended.
struct ShellRun {
    int status = -1; // the exit status; -1 when it did not exit normally or could not start
    std::string out;
};

// Runs command through /bin/sh (so it may hold redirections and variable
// settings) and collects its standard output.
ShellRun RunShell(const std::string& command);

// What a program printed on each stream, and how it ended.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// The bytes of a file a program wrote; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
