#include "ui/planner/planner_output.h"

#include <QCoreApplication>

#include "report/plan_report_html.h"
#include "report/schedule_csv.h"
#include "ui/report_printing.h"

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString PlanTitle() {
    return QString::fromUtf8(kPlanReportTitle.data(),
                             static_cast<qsizetype>(kPlanReportTitle.size()));
}

} // namespace

// The plan report as the command line's writer makes it.
std::string PlanReport(const PlannerResult& result) {
    return PlanReportHtml(result.planned);
}

ExportedDocument PlanDocument(std::shared_ptr<const PlannerResult> result, PdfSource pdf) {
    ExportedDocument document;
    document.html = [result] { return Bytes(PlanReport(*result)); };
    document.title = PlanTitle();
    document.scheduleCsv = [result] { return Bytes(ScheduleCsv(result->Plan())); };
    document.pdf = std::move(pdf);
    return document;
}

void ExportPlan(QWidget* parent, std::shared_ptr<const PlannerResult> result, PdfSource pdf) {
    ExportDocument(parent, QCoreApplication::translate("PlannerOutput", "Export"),
                   PlanDocument(std::move(result), std::move(pdf)));
}

void PrintPlan(QWidget* parent, const PlannerResult& result) {
    PrintReport(parent, Bytes(PlanReport(result)), PlanTitle());
}

void PreviewPlan(QWidget* parent, const PlannerResult& result) {
    PreviewReport(parent, Bytes(PlanReport(result)), PlanTitle());
}
