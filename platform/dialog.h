#pragma once

#include <QDialog>

// A window opened as a dialog, as CPropertyPage is a page: DoModal runs it
// until it is closed, OpenWithoutWaiting shows it and returns at once. Each
// opening first asks the window to get ready (PrepareWindow); a window that
// cannot open says why there and shows nothing. OnInitDialog fills the window
// once, the first time it opens.
class CDialog : public QDialog {
    Q_OBJECT

public:
    // DoModal's result when the window could not be opened.
    static constexpr int kNotOpened = -1;

    // Opens the window and runs it modally; returns the result it was closed
    // with, or kNotOpened.
    int DoModal();
    // Opens the window as DoModal does but returns at once, without blocking
    // any other window; the result comes with finished(). For a main window,
    // tests and timing programs.
    void OpenWithoutWaiting();

protected:
    explicit CDialog(QWidget* pParent = nullptr);

    // Readies the window for this opening. Returns false, after telling the
    // user, when it cannot open; OnInitDialog then waits for an opening that
    // succeeds. The default is ready.
    virtual bool PrepareWindow();
    // Fills the window: runs once, at its first successful opening.
    virtual void OnInitDialog();

private:
    bool Prepare();

    bool m_bInitialised = false;
};
