#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Print and Print Preview of a report, the one way every window does them:
// the report is laid out on pages (paged/report_pages.h) on a worker thread
// under a progress dialog that can cancel it, and the same pages go to the
// printer or the preview. A cancelled print prints nothing.

// Print...: the print dialog, then the report on the chosen printer. docName
// names the print job.
void PrintReport(QWidget* parent, const QByteArray& html, const QString& docName);

// Print Preview...: the report's pages in the preview window, which paints
// only the pages in sight; its Print... prints them.
void PreviewReport(QWidget* parent, const QByteArray& html, const QString& docName);
