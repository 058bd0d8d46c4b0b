#pragma once

#include <QLabel>
#include <QPointer>

// How a window shows an input it cannot use, to the eye and to a screen
// reader alike.

// A line that names the input at fault. Assistive technology hears it as a
// notification, announced each time a problem appears or its text changes
// (and raised as an alert where the desktop's bridge takes alerts), not only
// as a label a screen reader may never reach.
class ProblemNotice : public QLabel {
    Q_OBJECT

public:
    explicit ProblemNotice(QWidget* parent = nullptr);

    // Shows text, announcing it when it is new; an empty text hides the line.
    void ShowProblem(const QString& text);

signals:
    // text has been announced to assistive technology.
    void Announced(const QString& text);
};

// The one field of a window marked as the input at fault: a warning sign at
// the end of a text field, the message as its tooltip and as the field's
// accessible description (what a screen reader adds to its name), and the
// property "inputProblem". Marking another field, or none, clears the mark
// of the one before and gives it back its own description.
class InputProblemMark {
public:
    void Mark(QWidget* field, const QString& message);
    void Clear() { Mark(nullptr, QString()); }
    QWidget* Field() const { return m_field; }

private:
    QPointer<QWidget> m_field;
    QString m_message;
};
