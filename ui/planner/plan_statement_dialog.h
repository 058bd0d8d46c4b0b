#pragma once

#include <memory>
#include <string>

#include <QDialog>

#include "planner/planner_model.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The lender's annual statement of one year of a plan, as the command line's
// "--format statement" writes it (report/plan_statement.h): the year chosen in
// a spin box (loan years, or calendar years when the allowance counts them),
// the statement in a read-only monospace view, Copy to put it on the
// clipboard, and Save as Text... (Ctrl+S) to write it through the one file
// writer. Esc and Ctrl+W close it.
class PlanStatementDialog : public QDialog {
    Q_OBJECT

public:
    // Keeps the result it was opened with, whatever the planner shows next.
    PlanStatementDialog(std::shared_ptr<const PlannerResult> result, QWidget* parent = nullptr);

    QSpinBox* Year() const { return m_year; }
    QPlainTextEdit* Statement() const { return m_text; }

    void Copy();
    // The save dialog, then the statement's UTF-8 bytes, whole or not at all.
    void SaveAsText();

private:
    void ShowYear();

    std::shared_ptr<const PlannerResult> m_result;
    std::string m_statement; // as the report writes it, for Copy and Save
    QSpinBox* m_year;
    QPlainTextEdit* m_text;
    QPushButton* m_copy;
    QPushButton* m_save;
};
