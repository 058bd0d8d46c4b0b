#pragma once

#include <QApplication>

// The application: runs the main window once and ends when it closes. Its
// windows remember their inputs and places in the user's settings, named by
// the organisation and application set here; its command line only answers
// --help and --version (app/command_line.h).
class CCalculatorApp : public QApplication {
    Q_OBJECT

public:
    CCalculatorApp(int& argc, char** argv);

    // Shows the main window modally; returns false when it has closed, so
    // the application ends without a message loop of its own.
    bool InitInstance();
};
