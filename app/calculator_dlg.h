#pragma once

#include <optional>

#include <QIcon>
#include <QPointer>

#include "platform/dialog.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/loan_page.h"
#include "ui/mortgage_page.h"
#include "ui/page_memory.h"
#include "ui/planner/planner_window.h"

class QMenuBar;
class QTabWidget;

// The main window: a fixed-size window with the menus "File", "Tools" and "Help" and a
// sheet of two tabs, "Mortgage" (shown at start, its first field ready for
// typing) and "Loan". It is an ordinary window of the desktop, made from a
// dialog template but neither a dialog nor modal. Esc does not close it; the
// close box, File > Exit and Ctrl+Q (from any window of the application) do.
// It opens where it last closed, with the pages as they were then; a page is
// also remembered each time its fields are read.
class CCalculatorDlg : public CDialog {
    Q_OBJECT

public:
    explicit CCalculatorDlg(QWidget* pParent = nullptr);
    ~CCalculatorDlg() override;

    QIcon m_hIcon;
    QTabWidget* m_sheet = nullptr;
    CMortgagePage m_pageMortgage;
    CLoanPage m_pageLoan;
    // The repayment planner, while it is open (Tools > Repayment planner...).
    QPointer<PlannerWindow> m_pPlanner;
    // Opens the planner filled from the page in front, or brings the open one
    // to the front.
    void OnToolsPlanner();
    // The deal comparison, while it is open (Tools > Compare deals...).
    QPointer<DealComparisonWindow> m_pDeals;
    // Opens the deal comparison on the loan of the page in front, or brings
    // the open one to the front.
    void OnToolsCompareDeals();
    // Closing the main window closes the planner and the deal comparison with it, and remembers the
    // pages and where the window stands.
    void done(int result) override;

    // File > Reset to defaults: both pages show their defaults, the planner
    // and the deal comparison close, and the inputs stored for the pages and
    // those windows are forgotten.
    void OnFileResetToDefaults();
    void OnFileExit();
    // Help > About: version, what the application does, the link site, the licence.
    void OnAppAbout();

protected:
    // Builds the window from its template with the menus and both pages,
    // and centres it on the screen.
    void OnInitDialog() override;
    // Enter presses "Calculate" of the page in front, as each page's default
    // button; Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The terms of the page in front, read as "Calculate" reads them; none,
    // after the page's message, when a field cannot be read.
    std::optional<LoanTerms> ReadFrontPageTerms();
    void AddToolsMenu();
    void CentreOnScreen();
    void FitWindowToPages();
    void OnPageChanged();
    void SizePages();

    QMenuBar* m_pMenuBar = nullptr;
    // Made once the pages show their defaults.
    std::optional<PageMemory> m_mortgageMemory;
    std::optional<PageMemory> m_loanMemory;
    bool m_bPlaced = false; // moved to where it last stood, at its first showing
};
