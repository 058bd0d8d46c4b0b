#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTextBrowser>
#include <QTimer>

#include <vector>

class QPrinter;
class QTextTable;

// Command ids of ExecWB.
constexpr int OLECMDID_PRINT = 6;
constexpr int OLECMDID_PRINTPREVIEW = 7;
// Execution option of ExecWB: ask the user (the print dialog).
constexpr int OLECMDEXECOPT_PROMPTUSER = 1;

// The report window's browser: a rich-text view with the interface of a web
// browser control. A page is loaded by Navigate and reports its completion
// from the event loop, first NavigateComplete2, then DocumentComplete, each
// with the frame that loaded. The only address it loads is "about:blank"; a
// document is then given to it as an HTML source in memory (InitNew, Load).
//
// What is shown is always exactly the source handed over. The view only adapts
// how it is shown so that it looks as a standards web browser shows it: a
// <style> rule hidden from old browsers by <!-- --> still applies, the page has
// a browser's margin, and a long table appears as soon as its first rows are
// laid out while the rest follows from the event loop, the window answering
// input meanwhile. Nothing is ever loaded from the network or the disk, and
// links go nowhere.
//
// The text zooms as in a browser: Ctrl+plus (or Ctrl+=) and Ctrl+minus step
// through the browser's zoom levels, as does Ctrl with the mouse wheel, and
// Ctrl+0 returns to where it started: the report's text at the size of the
// desktop's font. Assistive technology hears the view as a read-only
// document (report_view_accessible.h).
class CExplorer1 : public QTextBrowser {
    Q_OBJECT

public:
    // Set (true) in the block format of the empty paragraph that joins two
    // pieces of a split table: the table after it continues the one before.
    static constexpr int kJointBeforeContinuedTable = QTextFormat::UserProperty + 1;

    explicit CExplorer1(QWidget* parent = nullptr);

    // The frame that reports events: the browser's single top-level frame.
    const void* Frame() const { return this; }

    // Starts loading the address. Only "about:blank" exists: the view is
    // emptied and the two completion events follow from the event loop. Any
    // other address is refused (false) and nothing happens.
    bool Navigate(const QString& url);

    // Print (with the print dialog) or print preview of the document shown.
    // Refused (false, nothing shown) before a document has been loaded.
    bool ExecWB(int cmdId, int execOpt);

    // The document's persistence: InitNew empties it; Load shows source as
    // HTML (decoded in the encoding the document declares, as the printed
    // pages read it: document_encoding.h) and keeps the source as handed
    // over. Load returns false without InitNew first.
    bool InitNew();
    bool Load(const QByteArray& source);

    // The source last loaded, byte for byte, and whether it has been loaded.
    const QByteArray& LoadedSource() const { return m_source; }
    bool HasLoadedDocument() const { return m_bLoaded; }
    // True while parts of a long document are still being laid out.
    bool IsLoading() const { return m_nextPiece < m_pieces.size(); }
    // Shows the rest of the document at once.
    void FinishLoading();

    // Prints the whole document (used by print and by the preview), laid
    // out for the printer's pages as a web browser prints it.
    void PrintDocument(QPrinter* printer);

    // The name of the print job (and the title of a PDF printed to a file).
    void SetDocumentName(const QString& name) { m_documentName = name; }

    // The zoom, in percent of where the view started (kZoomSteps).
    int ZoomPercent() const { return m_zoomPercent; }
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // What the document's font sizes are multiplied by: the desktop's font
    // over the reports' text size, at the zoom.
    double TextScale() const;

    // Nothing is loaded from the network or the disk: every resource the
    // document names (images, style sheets) is an empty placeholder, so that
    // Qt never falls back to opening the file itself.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void wheelEvent(QWheelEvent* event) override;

signals:
    void NavigateComplete2(const void* pDisp, const QString& url);
    void DocumentComplete(const void* pDisp, const QString& url);
    // The whole document has been handed to the view.
    void LoadFinished();

private:
    // A slice [begin, end) of m_display: the document's opening part (begin
    // 0), or a run of table rows that continues the table m_continuedTableTag
    // opens.
    struct Piece {
        qsizetype begin;
        qsizetype end;
    };

    void CompleteBlankNavigation();
    // Lays the loaded document out afresh at the zoom: its first piece now,
    // the others from the event loop.
    void LayOut();
    void SetZoom(int percent);
    // Once the document has reached it: puts m_keptTop back at the top of the view.
    void RestoreKeptTop();
    void PlanPieces();
    void InsertPiece(const Piece& piece);
    void InsertPendingPieces();
    void MatchColumnsOfFirstTable();
    void ApplyContinuationFormat(QTextTable* table);

    QByteArray m_source;
    QString m_documentName;
    QString m_display;           // the source decoded for display
    QString m_continuedTableTag; // opening tag of the table that spans pieces
    std::vector<Piece> m_pieces;
    std::size_t m_nextPiece = 0;
    QVector<QTextLength> m_columnWidths;
    QTextTable* m_lastTable = nullptr;
    QTimer m_loadTimer;
    int m_zoomPercent = 100;
    double m_desktopScale = 0.0;  // set when a document is first shown
    int m_keptTop = -1;           // the position at the top before a new zoom, until restored
    int m_wheelAngle = 0;         // of Ctrl with the wheel, not yet a whole notch
    bool m_bAnnounceLoad = false; // a Load, not a zoom, is being laid out
    bool m_bInitialised = false;
    bool m_bLoaded = false;
    bool m_bNavigating = false;
};
