#pragma once

#include <memory>

#include <QApplication>

class CCalculatorDlg;

// The application: shows the main window once and ends when it closes. Its
// windows remember their inputs and places in the user's settings, named by
// the organisation and application set here; its command line only answers
// --help and --version (app/command_line.h).
class CCalculatorApp : public QApplication {
    Q_OBJECT

public:
    CCalculatorApp(int& argc, char** argv);
    ~CCalculatorApp() override;

    // Shows the main window, an ordinary window of the desktop (no dialog,
    // blocking nothing); returns true when it is open, for the application
    // to run its message loop until the window closes.
    bool InitInstance();

private:
    std::unique_ptr<CCalculatorDlg> m_pMainWnd;
};
