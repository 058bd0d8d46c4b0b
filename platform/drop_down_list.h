#pragma once

#include <QComboBox>

// A drop-down list of a dialog template. Assistive technology hears it by
// the name of its label (QLabel::setBuddy) and its chosen entry as its value,
// as an edit field is heard, not by its entry alone. It shows its longest
// entry whole (its size hint follows its entries).
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);
};
