#include "cli/pdf_module.h"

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

extern "C" __attribute__((visibility("default"))) int
quillfen_pdf_of_report(const char* html, std::size_t size, const char* title, std::size_t titleSize,
                       void (*take)(void* context, const char* bytes, std::size_t size),
                       void* context) {
    // Runs on Qt's offscreen platform, so no display is needed; where the
    // process has no Qt application yet, one exists for the call.
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "quillfen-report";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(QuietMessages);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QByteArray pdf = ReportPdf(QByteArray(html, static_cast<qsizetype>(size)),
                                     QString::fromUtf8(title, static_cast<qsizetype>(titleSize)));
    if (pdf.isEmpty()) {
        return 1;
    }
    take(context, pdf.constData(), static_cast<std::size_t>(pdf.size()));
    return 0;
}
