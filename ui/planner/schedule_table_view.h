#pragma once

#include <QTableView>

// The planner's schedule: a read-only table of up to millions of rows, one
// per payment. A letter or digit typed into it moves to no row: a view's
// search by typed text would read the text of every row on the window's
// thread. The arrow keys, Page Up/Down, Home and End move as in any table.
class ScheduleTableView : public QTableView {
public:
    using QTableView::QTableView;

    void keyboardSearch(const QString& search) override;
};
