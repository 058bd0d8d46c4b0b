#include "app/calculator_app.h"

#include "app/application_info.h"
#include "app/calculator_dlg.h"
#include "platform/application_name.h"

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationName());
    setApplicationVersion(ApplicationVersion());
    setDesktopFileName(QStringLiteral("com.example.Quillfen"));
}

bool CCalculatorApp::InitInstance() {
    CCalculatorDlg dlg;
    dlg.DoModal();
    return false;
}
