#pragma once

#include <QComboBox>

// A drop-down list of a dialog template. It shows its longest entry whole
// (its size hint follows its entries).
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

// Every drop-down list of the application (a DropDownList or any other
// QComboBox) is heard as an edit field is: by its accessible name (the name
// of its label, label_name.h), with its chosen entry as its value and as the
// selected item of its list of entries, not by its entry alone. Qt's own
// interface names a list by its entry on this desktop. Installed once; later
// calls do nothing.
void HearListsByTheirNames();
