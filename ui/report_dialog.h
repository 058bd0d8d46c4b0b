#pragma once

#include <optional>
#include <string>
#include <utility>

#include "plan/loan_plan.h"

#include "platform/dialog.h"
#include "ui/anchor_layout.h"
#include "ui/document_export.h"
#include "ui/explorer.h"

// The modal window that shows one report: the browser with the report, and
// buttons to print it, preview it, save it (as the .htm file, a PDF, or the
// schedule as CSV) and close. Ctrl+P prints, Ctrl+S saves, Ctrl+W closes; Tab
// goes from the report through the buttons as they stand, left to right. The
// window can be resized and maximised; the browser grows with it and the
// buttons stay at its bottom edge. Each report gets a new window.
//
// Use: construct, give it the report's bytes with SetHtml (and the plan it
// was made from with SetPlan), call DoModal. It gives IDOK after "Close",
// IDCANCEL after Esc or the window's close button; kNotOpened, after an error
// box and without opening, when the window's controls could not be made.
class CReportDialog : public CDialog {
    Q_OBJECT

public:
    // Without a parent the application's active window becomes the owner,
    // which is blocked while the report window is open.
    explicit CReportDialog(QWidget* pParent = nullptr);
    ~CReportDialog() override;

    // How far the report has come into the browser.
    enum class ReportLoad {
        AwaitingNavigation, // no navigation has completed yet
        AwaitingDocument,   // the first one has, in m_pLoadFrame
        HandedOver,         // the report is in the browser
    };

    // The report's bytes, 8-bit text, set before the window opens.
    void SetHtml(std::string html) { m_strHtml = std::move(html); }
    const std::string& Html() const { return m_strHtml; }
    // The calculation behind the report: the schedule a CSV file holds and the
    // title of a PDF. A window given no plan offers no CSV.
    void SetPlan(std::optional<LoanPlan> plan) { m_plan = std::move(plan); }
    const std::optional<LoanPlan>& Plan() const { return m_plan; }
    // How "Save As" makes a PDF of the report.
    void SetPdfSource(PdfSource source) { m_pdfSource = std::move(source); }

    // The browser the report is shown in.
    CExplorer1& Browser() { return m_browser; }
    const CExplorer1& Browser() const { return m_browser; }
    // How far the report has come into the browser, and the frame whose
    // document is awaited (null unless AwaitingDocument).
    ReportLoad LoadState() const { return m_reportLoad; }
    const void* LoadFrame() const { return m_pLoadFrame; }

    // Browser events (connected to m_browser).
    void OnNavigateComplete2(const void* pDisp, const QString& url);
    void OnDocumentComplete(const void* pDisp, const QString& url);

    void OnBnClickedClose();
    void OnBnClickedPrint();
    void OnBnClickedPrintPreview();
    void OnBnClickedSaveAs();

    void accept() override;
    void reject() override;
    // Every way of closing the window ends here: its geometry is remembered
    // for the next report window.
    void done(int result) override;

protected:
    // Each opening: false, after an error box, when the window's controls
    // could not be made; otherwise takes the active window as owner (when
    // it has none) and blocks the application.
    bool PrepareWindow() override;
    // Anchors the browser and the buttons to the window's edges, takes the
    // size and place the last report window had, starts the browser's
    // navigation and puts the focus on "Close".
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CExplorer1 m_browser;
    ReportLoad m_reportLoad = ReportLoad::AwaitingNavigation;
    // The frame whose first navigation completed, while its document is
    // awaited; null otherwise. Only compared, never used.
    const void* m_pLoadFrame = nullptr;
    CAnchorLayout m_layout;
    std::string m_strHtml;
    std::optional<LoanPlan> m_plan;
    PdfSource m_pdfSource = ReportPdfSource();

    // Sets the smallest size, at which every button shows, and opens the
    // window most of the screen's height tall, within the screen.
    void SizeToScreen();
    QString DocumentTitle() const;

    bool m_bBuilt = false;
};
