#include "app/calculator_app.h"

#include <QLocale>
#include <QTranslator>

#include "app/application_info.h"
#include "app/calculator_dlg.h"
#include "app/translations.h"
#include "platform/application_name.h"

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationName());
    // The user's settings (the pages' last values, where the windows stood)
    // go where the desktop keeps them: ~/.config/Quillfen/Quillfen.conf.
    setOrganizationName(ApplicationName());
    setOrganizationDomain(QStringLiteral("example.com"));
    setApplicationVersion(ApplicationVersion());
    setDesktopFileName(QStringLiteral("com.example.Quillfen"));
    // The user's language, before any text is made (--help's too); the
    // translators live as long as the application.
    for (std::unique_ptr<QTranslator>& translator :
         InstallTranslations(QLocale(), TranslationFolders())) {
        translator.release()->setParent(this);
    }
}

CCalculatorApp::~CCalculatorApp() = default;

bool CCalculatorApp::InitInstance() {
    m_pMainWnd = std::make_unique<CCalculatorDlg>();
    // Closing the main window ends the application, whatever else is open.
    connect(m_pMainWnd.get(), &QDialog::finished, this, &QCoreApplication::quit);
    m_pMainWnd->OpenWithoutWaiting();
    return m_pMainWnd->isVisible();
}

// The class's meta-object code, compiled with this file.
#include "moc_calculator_app.cpp"
