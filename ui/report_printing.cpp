#include "ui/report_printing.h"

#include <memory>

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>

#include "paged/report_pages.h"
#include "ui/page_job.h"
#include "ui/page_preview.h"

namespace {

// What the progress dialog says, in the user's language when asked.
QString LayingOutText() {
    return QCoreApplication::translate("ReportPrinting", "Laying out the pages...");
}

QString PrintingText() {
    return QCoreApplication::translate("ReportPrinting", "Printing...");
}

// A printer of the platform's choice, on A4 when none says otherwise
// (printing to a file).
std::shared_ptr<QPrinter> NewPrinter(const QString& docName) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(docName);
    if (printer->printerName().isEmpty()) {
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return printer;
}

} // namespace

void PrintReport(QWidget* parent, const QByteArray& html, const QString& docName) {
    std::shared_ptr<QPrinter> printer = NewPrinter(docName);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The printer is opened only once every page is laid out: a print
    // cancelled while laying out never reaches it.
    RunPageJob<bool>(parent, PrintingText(), [printer, html](PageWork& work) {
        const std::optional<ReportPages> pages =
            LayOutReportPages(html, ReportPageLayout(printer->pageLayout().pageSize()), &work);
        if (!pages || work.Cancelled()) {
            return false;
        }
        return PrintReportPages(*pages, *printer, &work, [&] { printer->abort(); });
    });
}

void PreviewReport(QWidget* parent, const QByteArray& html, const QString& docName) {
    const std::shared_ptr<QPrinter> printer = NewPrinter(docName);
    QThread* window = QThread::currentThread();
    const std::optional<ReportPages> pages =
        RunPageJob<ReportPages>(parent, LayingOutText(),
                                [html, layout = ReportPageLayout(printer->pageLayout().pageSize()),
                                 window](PageWork& work) {
                                    std::optional<ReportPages> laidOut =
                                        LayOutReportPages(html, layout, &work);
                                    if (!laidOut) {
                                        return ReportPages{};
                                    }
                                    // The preview paints them on the window's thread.
                                    HandOverTo(*laidOut, window);
                                    return std::move(*laidOut);
                                });
    if (!pages || pages->document == nullptr) {
        return;
    }
    PagePreviewDialog preview(
        *pages, [html, docName](QWidget* window) { PrintReport(window, html, docName); }, parent);
    preview.exec();
}
