#pragma once

#include <memory>
#include <string>

#include "planner/planner_model.h"
#include "ui/document_export.h"

class QWidget;

// The planner's plan report on paper and in files.

// The plan report (HTML, UTF-8) of a result, as the command line writes it.
std::string PlanReport(const PlannerResult& result);

// The plan as a file holds it: the plan report (the HTML file, and what a PDF
// lays out, titled "Repayment Plan") and the schedule CSV. The document keeps
// the result it was made from.
ExportedDocument PlanDocument(std::shared_ptr<const PlannerResult> result, PdfSource pdf);

// Export...: the save dialog and the file, as the report window saves
// (ui/document_export.h).
void ExportPlan(QWidget* parent, std::shared_ptr<const PlannerResult> result, PdfSource pdf);
// Print...: the print dialog, then the plan report.
void PrintPlan(QWidget* parent, const PlannerResult& result);
// Print Preview...: the plan report in the print preview window.
void PreviewPlan(QWidget* parent, const PlannerResult& result);
