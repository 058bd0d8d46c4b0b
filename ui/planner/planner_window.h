#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include "planner/planner_model.h"
#include "platform/input_problem.h"
#include "ui/document_export.h"
#include "ui/planner/planner_field_reading.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;
class BalanceChartView;
class PlannerDatesPanel;
class PlannerGoalPanel;
class PlannerTermsPanel;
class PlannerWhatIfPanel;
class ScheduleTableModel;

// The repayment planner: a window of its own beside the main window. Left, the
// loan's terms with its start date and how interest is charged, the what-if
// inputs and a goal to solve the plan for; right, the plan compared with the
// same loan without overpaying, the balance of both over time, and the plan's
// schedule. A change of an input recomputes the plan on a worker thread once
// typing pauses (or the field is left), so typing never waits for it; changes
// that come while a plan is computed are gathered into one more computation.
class PlannerWindow : public QWidget {
    Q_OBJECT

public:
    // Opens with the terms the page in front held; owner closes it.
    PlannerWindow(const LoanTerms& terms, QWidget* owner);
    ~PlannerWindow() override;

    // The result shown: that of the last inputs a plan could be made for;
    // null before the first one.
    std::shared_ptr<const PlannerResult> Result() const { return m_result; }
    // The inputs the shown result was computed for.
    const PlannerInputs& ResultInputs() const { return m_resultInputs; }
    // The message about an input that cannot be read, or that the plan
    // cannot be made for; empty when all are good.
    const QString& InputProblem() const { return m_inputProblem; }
    // True while inputs wait to be computed or a computation runs.
    bool IsBusy() const;

    // Reads the plan's inputs as the next computation takes them: the terms,
    // the start date and interest basis, then the what-if inputs, whose
    // periods may be dates once a start date is read. The first field that
    // cannot be read, or none.
    PlannerFieldProblem ReadPlanInputs(PlannerInputs& inputs);

    PlannerTermsPanel* TermsPanel() const { return m_terms; }
    PlannerDatesPanel* DatesPanel() const { return m_dates; }
    PlannerWhatIfPanel* WhatIfPanel() const { return m_whatIf; }
    PlannerGoalPanel* GoalPanel() const { return m_goal; }
    BalanceChartView* Chart() const { return m_chart; }
    QTableView* ScheduleView() const { return m_schedule; }
    ScheduleTableModel* ScheduleModel() const { return m_model; }
    // The comparison as shown: one row of label, plan, without overpaying per line.
    std::vector<QStringList> ComparisonShown() const;
    QString NotesShown() const;

    void OnExport();
    void OnPrint();
    void OnPrintPreview();
    // Statement...: a year of the plan shown as a lender's annual statement.
    void OnStatement();
    // How Export... makes a PDF: the paged layout unless set otherwise.
    void SetPdfSource(PdfSource source) { m_pdfSource = std::move(source); }

signals:
    // A computation has ended: a new result is on screen, or its inputs
    // were refused and named.
    void ResultShown();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildInputs(const LoanTerms& terms);
    QWidget* BuildResults();
    QWidget* BuildButtons();
    void SetTabOrder();
    // Ctrl+P prints, Ctrl+S exports, Ctrl+W and Esc close.
    void AddShortcuts();

    void Recalculate();
    // Recomputes at once what waits for the pause in typing.
    void RecalculateNowIfWaiting();
    void Start(PlannerInputs inputs);
    void OnComputed();
    // Shows how far a solve running over a second has gone.
    void ShowSolveProgress();
    void ShowResult(std::shared_ptr<const PlannerResult> result, PlannerInputs inputs);
    void SizeScheduleColumns();
    void ShowComparison(const PlannerResult& result);
    void FitComparisonHeight();
    void ShowNotes();
    void UpdateButtons();
    // The goal's line for the result shown (and the inputs it was computed for).
    void ShowGoal(const PlannerResult* result, const PlannerInputs& inputs);
    void ApplyGoal();

    PlannerTermsPanel* m_terms = nullptr;
    PlannerDatesPanel* m_dates = nullptr;
    PlannerWhatIfPanel* m_whatIf = nullptr;
    PlannerGoalPanel* m_goal = nullptr;
    QString m_goalProblem; // a goal's target that cannot be read, in the latest inputs
    QScrollArea* m_comparisonScroll = nullptr;
    QGridLayout* m_comparison = nullptr;
    std::vector<std::vector<QLabel*>> m_comparisonCells;
    ProblemNotice* m_problem = nullptr;
    InputProblemMark m_problemMark; // the field m_inputProblem (or the goal's) names
    QLabel* m_notes = nullptr;
    BalanceChartView* m_chart = nullptr;
    QTableView* m_schedule = nullptr;
    ScheduleTableModel* m_model = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_statement = nullptr;
    QPushButton* m_close = nullptr;
    PeriodDating m_dating; // how the latest inputs read periods typed as dates

    QTimer m_recalculation; // gathers the changes of one pass of the event loop
    QFutureWatcher<std::shared_ptr<const PlannerResult>> m_watcher;
    bool m_computing = false; // from Start until its result is taken
    // How far the running solve has gone, shown in the goal panel once it
    // has run for a while.
    std::shared_ptr<SolveProgress> m_solveProgress;
    QTimer m_progressTimer;
    QElapsedTimer m_computingFor;
    PlannerInputs m_runningInputs;
    std::optional<PlannerInputs> m_waitingInputs;
    std::shared_ptr<const PlannerResult> m_result;
    PlannerInputs m_resultInputs;
    QString m_inputProblem;
    PdfSource m_pdfSource = ReportPdfSource();
};
