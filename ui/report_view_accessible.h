#pragma once

#include <QString>

// What assistive technology is given of the report window's view: a
// read-only document (not a label), named by its accessible name, whose text
// is the report as it reads on screen. Qt's rich text marks where each table
// (a frame) begins and ends with private-use characters (U+FDD0, U+FDD1) and
// ends paragraphs with U+2029; a screen reader is given a line end in their
// place, so that offsets stay those of the document. What is saved and
// printed is the source, untouched. Each table of the report is a child of
// the document, a table of cells (report_table_accessible.h), after the
// view's own widgets.

// Makes the view (CExplorer1) heard so. Installed once; later calls do nothing.
void HearReportViewAsDocument();

// text as assistive technology is given it: each frame marker and paragraph
// or line separator a line end, each no-break space a space (as
// QTextDocument::toPlainText gives them), so that every character keeps its offset.
QString ReadableDocumentText(QString text);
