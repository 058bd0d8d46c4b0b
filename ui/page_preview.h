#pragma once

#include <functional>

#include <QAbstractScrollArea>
#include <QDialog>

#include "paged/report_pages.h"

// The pages of a report one below the other, as wide as the view: only those
// in sight are painted, so that a preview of any length scrolls at once.
class PageListView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageListView(const ReportPages& pages, QWidget* parent = nullptr);

    // The page at the top of the view, from 0.
    int PageInSight() const;
    void ScrollToPage(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Screen pixels per CSS pixel of paper.
    qreal Zoom() const;
    qreal PageStride() const; // a page's height and the gap below it
    void UpdateScrollRange();

    const ReportPages& m_pages;
};

// The print preview window: the pages, how many there are, Print... (Ctrl+P)
// and Close (Esc, Ctrl+W).
class PagePreviewDialog : public QDialog {
    Q_OBJECT

public:
    // print is what Print... does, given this window.
    PagePreviewDialog(const ReportPages& pages, std::function<void(QWidget*)> print,
                      QWidget* parent = nullptr);

    PageListView* View() const { return m_view; }

private:
    PageListView* m_view;
};
