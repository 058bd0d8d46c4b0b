#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QVariant>

class QWidget;

// What a window's inputs held, remembered between runs in the user's settings
// (QSettings, with the application's organisation and name). Each input is
// stored as text under a name of its own: a line edit its text, a spin box
// its value, a check box or radio button "true" or "false", a list the text
// of its chosen entry, and a table its cells row by row.

// One input and the name it is stored under.
struct NamedInput {
    QString name;
    QWidget* widget = nullptr;
};

// The inputs of the kinds above among container's descendants that have an
// object name, each stored under it. A window's new named inputs are found
// without being listed anywhere.
std::vector<NamedInput> InputsByObjectName(const QWidget* container);

// What input holds, as it is stored; a null value for a widget of another kind.
QVariant InputValue(const QWidget* input);

// Shows value in input when the input can hold it exactly as stored: a text
// within a line edit's length and validator, a whole number within a spin
// box's range, an entry the list has (spelt exactly), "true" or "false", or
// whole rows of a table (new cells are made from the table's item prototype).
// Returns false, and leaves the input as it was, for any other value.
bool SetInputValue(QWidget* input, const QVariant& value);

// The inputs of one window remembered under one group of the user's settings.
// Made once the inputs show their defaults, which it keeps.
class RememberedInputs {
public:
    // The input the window cannot read with its own rules (the first of them,
    // in the window's order), or null when it can read them all.
    using UnreadableInput = std::function<QWidget*()>;

    RememberedInputs(QString group, std::vector<NamedInput> inputs,
                     UnreadableInput firstUnreadable);

    // Shows what was stored. A stored value that its input cannot hold, or
    // that the window then cannot read, is dropped: that input shows its
    // default. Nothing stored, nothing changes.
    void Restore();
    // Stores what every input holds now, replacing what the group held.
    void Store() const;
    // Shows the defaults again; what was stored stays.
    void ShowDefaults();
    // Forgets everything stored under the group.
    void Forget() const;

    const QString& Group() const { return m_group; }

private:
    QString m_group;
    std::vector<NamedInput> m_inputs;
    std::vector<QVariant> m_defaults; // one for each input, in the same order
    UnreadableInput m_firstUnreadable;
};
