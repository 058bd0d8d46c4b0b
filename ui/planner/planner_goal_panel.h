#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "calc/loan_terms.h"
#include "plan/plan_solve.h"
#include "ui/planner/planner_field_reading.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The planner's goal: the one figure the borrower wants to know (the
// overpayment or lump sum that repays the loan by a period, the term or the
// amount a payment allows, the rate a payment implies, the overpayment that
// saves an amount of interest), its target fields, the answer the window
// computed for it and a button to put the answer into the plan's inputs.
// Only the fields the chosen goal uses show; "None" shows none and asks
// nothing. With a start date its periods may be dates, and each shows the day
// of its payment beside it.
class PlannerGoalPanel : public QWidget {
    Q_OBJECT

public:
    // A mortgage asks for the sale price where a loan asks for the amount.
    explicit PlannerGoalPanel(LoanKind kind, QWidget* parent = nullptr);

    // The goal as the fields hold it, its periods as dating reads them. No
    // goal when "None" is chosen or a target it needs is left empty; a field
    // that cannot be read is named, and there is no goal then either.
    struct Reading {
        std::optional<SolveGoal> goal;
        PlannerFieldProblem problem;
    };
    Reading Read(const PeriodDating& dating) const;
    // Shows the day of each period's payment with dating's start date, or none.
    void ShowDating(const PeriodDating& dating);

    // Shows what the window has to say of the goal (nothing clears it), and
    // whether it is an answer that Apply can put into the plan.
    void ShowAnswer(const QString& text, bool canApply);
    // Shows that the goal is being solved, and how far the solve has gone,
    // while a long solve runs; its answer replaces it.
    void ShowSolving(int percent);
    // The answer may not be Apply'd while the inputs it was found for change.
    void DisableApply();

    QComboBox* Unknown() const { return m_unknown; }
    QLabel* Answer() const { return m_answer; }
    QPushButton* ApplyButton() const { return m_apply; }

signals:
    // The goal or a target changed.
    void Edited();
    // Apply was pressed on an answer.
    void ApplyRequested();

private:
    std::optional<SolveFor> Chosen() const;
    void ShowTargets();
    void ShowPeriodDates();
    // Adds the row of a period field with the day of its payment beside it.
    QLabel* AddPeriodRow(const QString& label, QLineEdit* field, const char* noteName);
    void SetRowShown(QLineEdit* field, bool shown);

    QFormLayout* m_form;
    QComboBox* m_unknown;
    QLineEdit* m_lumpPeriod;
    QLineEdit* m_byPeriod;
    QLineEdit* m_payment;
    QLineEdit* m_interestToSave;
    QLabel* m_lumpDate = nullptr; // the days of the period fields' payments
    QLabel* m_byDate = nullptr;
    PeriodDating m_dating;
    QLabel* m_answer;
    QPushButton* m_apply;
};
