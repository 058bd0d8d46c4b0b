#include "ui/deals/deal_output.h"

#include "report/deal_comparison_csv.h"
#include "report/deal_comparison_html.h"
#include "report/deal_comparison_text.h"
#include "ui/report_printing.h"
#include <QCoreApplication>

namespace {

// The texts of the export, translated as one context.
class DealOutput {
    Q_DECLARE_TR_FUNCTIONS(DealOutput)
};

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The printable report and the CSV the command line writes for the same inputs.
QByteArray Document(const DealWindowResult& result) {
    return Bytes(DealComparisonHtml(result.comparison));
}

QString DealTitle() {
    return QString::fromUtf8(kDealReportTitle.data(),
                             static_cast<qsizetype>(kDealReportTitle.size()));
}

} // namespace

ExportedDocument DealDocument(std::shared_ptr<const DealWindowResult> result, PdfSource pdf) {
    ExportedDocument document;
    document.html = [result] { return Document(*result); };
    document.title = DealTitle();
    document.scheduleCsv = [result] { return Bytes(DealComparisonCsv(result->comparison)); };
    document.csvType = DealOutput::tr("Deals compared, CSV (*.csv)");
    document.pdf = std::move(pdf);
    return document;
}

void ExportDeals(QWidget* parent, std::shared_ptr<const DealWindowResult> result, PdfSource pdf) {
    ExportDocument(parent, DealOutput::tr("Export"),
                   DealDocument(std::move(result), std::move(pdf)));
}

void PrintDeals(QWidget* parent, const DealWindowResult& result) {
    PrintReport(parent, Document(result), DealTitle());
}

void PreviewDeals(QWidget* parent, const DealWindowResult& result) {
    PreviewReport(parent, Document(result), DealTitle());
}
