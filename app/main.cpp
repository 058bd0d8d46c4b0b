#include "app/calculator_app.h"

int main(int argc, char** argv) {
    CCalculatorApp app(argc, argv);
    return app.InitInstance() ? CCalculatorApp::exec() : 0;
}
