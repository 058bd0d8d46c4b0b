#pragma once

#include <string>

#include "plan/deal_comparison.h"

// The comparison as the window's files and paper carry it: the printable
// document (HTML, UTF-8; also what the PDF and the printer lay out) and the
// CSV. The one place the window takes them from.
//
// For now both are made here from the comparison's own texts: the HTML is
// the loan line of the text summary (DealComparisonText), the rows of
// DealComparisonRows under DealColumnHeadings as a table, and the notes; the
// CSV the same rows. They give way to the shared writers of the printable
// report and the CSV once those exist, so that the window writes what the
// command line writes.

// The printable document, titled kDealReportTitle.
std::string DealComparisonDocument(const DealComparison& comparison);

// The comparison as CSV: a heading line, then one line per row (its label,
// then a value for each outcome). UTF-8, comma separated, CRLF line ends,
// fields quoted where they hold a comma, a quote or a line end.
std::string DealComparisonCsvDocument(const DealComparison& comparison);
