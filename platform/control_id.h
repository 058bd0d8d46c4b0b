#pragma once

class QWidget;

// Every control built from a dialog template carries its numeric control id
// (IDOK = 1, IDC_RATE = 1007, ...). Ids are stored on the widget, so any code
// holding the widget can ask for its id and a window can find its controls by id.
void SetControlId(QWidget* control, int id);

// The control's id, or 0 when it has none.
int ControlId(const QWidget* control);

// The first descendant of parent with this id, or null.
QWidget* FindControl(const QWidget* parent, int id);
