#include "ui/planner/schedule_table_view.h"

void ScheduleTableView::keyboardSearch(const QString& search) {
    Q_UNUSED(search);
}
