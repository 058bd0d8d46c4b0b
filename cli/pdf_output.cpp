#include "cli/pdf_output.h"

#include <cstdio>
#include <memory>

#include <QGuiApplication>

#include "paged/paged_report.h"

namespace {

// Qt's own notes (font cache, runtime folder) are not the command's output.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "quillfen-report: %s\n", qPrintable(message));
    }
}

} // namespace

std::string PdfOfReport(std::string_view html, std::string_view title) {
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "quillfen-report";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(QuietMessages);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QByteArray pdf =
        ReportPdf(QByteArray(html.data(), static_cast<qsizetype>(html.size())),
                  QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}
