#pragma once

class QCoreApplication;

// Quillfen's command line: --help (which lists Qt's own options too),
// --help-all, --version, and the options every Qt application takes
// (-style, -platform, ...). There are no arguments.

// True when the arguments only ask for help or the version: these are
// answered without a display.
bool AsksOnlyForInformation(int argc, char** argv);

// Answers --help and --version and refuses unknown options and arguments,
// ending the process in each case (status 0, or 1 after a one-line error on
// standard error). Returns when the window should open.
void ProcessCommandLine(const QCoreApplication& app);
