#pragma once

#include <memory>

#include "ui/deals/deal_window_result.h"
#include "ui/document_export.h"

class QWidget;

// The deal window's comparison on paper and in files, through the export path
// and the paged layout every window shares.

// The comparison as a file holds it: the printable document (the HTML file,
// and what a PDF lays out, titled "Mortgage Deals Compared") and the
// comparison's CSV. The document keeps the result it was made from.
ExportedDocument DealDocument(std::shared_ptr<const DealWindowResult> result, PdfSource pdf);

// Export...: the save dialog and the file.
void ExportDeals(QWidget* parent, std::shared_ptr<const DealWindowResult> result, PdfSource pdf);
// Print...: the print dialog, then the printable document.
void PrintDeals(QWidget* parent, const DealWindowResult& result);
// Print Preview...: the printable document in the print preview window.
void PreviewDeals(QWidget* parent, const DealWindowResult& result);
