#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include "ui/planner/planner_model.h"

class QPagedPaintDevice;
class QWidget;

// The planner's plan report on paper and in files.

// Lays out the plan report (HTML, UTF-8) on a paged device: a printer, a
// preview's printer or a PDF writer. Printing, preview and PDF all go
// through here.
void PrintPlanReport(const std::string& html, QPagedPaintDevice* device);

enum class PlanExportFormat { Html, Pdf, Csv };

// The file types of the export dialog, one per format, in the order above.
const QStringList& PlanExportFilters();

// The bytes of a file of the plan in format: the plan report (HTML), the plan
// report printed to PDF, or the schedule CSV of the plan.
QByteArray PlanExportBytes(const PlannerResult& result, PlanExportFormat format);

// The format for a file name: by its suffix (.htm, .html, .pdf, .csv), else
// by the file type chosen in the dialog.
PlanExportFormat ExportFormatFor(const QString& path, const QString& selectedFilter);

// Export...: asks for a file and a type, and writes the file whole or not at
// all; a failure is shown in the project's error box for file errors.
void ExportPlan(QWidget* parent, const PlannerResult& result);
// Print...: the print dialog, then the plan report.
void PrintPlan(QWidget* parent, const PlannerResult& result);
// Print Preview...: the plan report in the print preview window.
void PreviewPlan(QWidget* parent, const PlannerResult& result);
