#include <QtGlobal>

#include "app/calculator_app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    // Help and the version need no display: they are answered on Qt's
    // platform without one, so they work in a terminal without a desktop.
    if (AsksOnlyForInformation(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "minimal");
    }
    CCalculatorApp app(argc, argv);
    ProcessCommandLine(app);
    return app.InitInstance() ? CCalculatorApp::exec() : 0;
}
