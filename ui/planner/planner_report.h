#pragma once

#include <string>

#include "ui/planner/planner_model.h"

// The plan as a printable HTML page in UTF-8: the loan, the comparison with
// the loan as agreed, the notes, then the schedule with a total after each
// year. Amounts with thousands separators and the currency's sign. The
// planner saves it, and prints and previews it page by page.
std::string PlannerReportHtml(const PlannerResult& result);
