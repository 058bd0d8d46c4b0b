#pragma once

#include <memory>
#include <optional>

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include "calc/loan_terms.h"
#include "platform/input_problem.h"
#include "ui/deals/deal_scenario_files.h"
#include "ui/deals/deal_window_result.h"
#include "ui/document_export.h"

class QLabel;
class QPushButton;
class QTableView;
class CurrentDealPanel;
class DealCostChartView;
class DealLoanPanel;
class DealOverpaymentsPanel;
class DealResultsModel;
class DealTableModel;
class WrappedTextArea;

// Compare deals: a window of its own beside the main window. Left, the loan,
// the overpayments made on every deal and the current deal; right, the deals
// side by side (a column each), the comparison beneath them (a row per
// figure, a column per outcome, the cheapest marked) with its notes, and the
// cumulative true cost of every outcome over time. Every figure and text
// shown is the comparison's own (CompareDeals and its text functions).
//
// A change recomputes on a worker thread once typing pauses, or at once when a
// field or a deal's cell is left; changes that come while a comparison runs
// are gathered into one more. An input that cannot be read, or that no
// comparison can be made for, is named above the figures, which stay those of
// the last inputs that could be compared.
// A cell of the deals table: a deal's column and a field's row; none when
// the column is -1.
struct DealCell {
    int column = -1;
    int field = 0;
};

class DealComparisonWindow : public QWidget {
    Q_OBJECT

public:
    // Opens on the loan of the page in front: the amount it finances, its
    // years and its currency. owner closes it.
    DealComparisonWindow(const LoanTerms& pageTerms, QWidget* owner);
    ~DealComparisonWindow() override;

    // The result shown: that of the last inputs a comparison was made for;
    // null before the first.
    std::shared_ptr<const DealWindowResult> Result() const { return m_result; }
    // What cannot be read, or cannot be compared; empty when all is well.
    QString InputProblem() const;
    // True while inputs wait to be computed or a computation runs.
    bool IsBusy() const;

    // The inputs as the window reads them, or the problem that stops it.
    struct Reading {
        std::optional<DealComparisonInputs> inputs;
        QString problem;
        DealCell problemCell;            // when a deal's cell is the problem
        QWidget* problemField = nullptr; // when a field is
    };
    Reading ReadInputs() const;
    // Shows inputs in every field and the deals table, then compares them.
    void ShowInputs(const DealComparisonInputs& inputs);

    DealLoanPanel* LoanPanel() const { return m_loan; }
    DealOverpaymentsPanel* OverpaymentsPanel() const { return m_overpayments; }
    CurrentDealPanel* CurrentPanel() const { return m_current; }
    DealTableModel* DealsModel() const { return m_deals; }
    QTableView* DealsView() const { return m_dealsView; }
    DealResultsModel* ResultsModel() const { return m_results; }
    QTableView* ResultsView() const { return m_resultsView; }
    DealCostChartView* Chart() const { return m_chart; }
    QString NotesShown() const;
    QString ProblemShown() const;

    // Open... and Save... read and write scenarios in format; without one
    // they are hidden.
    void SetScenarioFormat(DealScenarioFormat format);
    // How Export... makes a PDF: the paged layout unless set otherwise.
    void SetPdfSource(PdfSource source) { m_pdfSource = std::move(source); }

    void AddDeal();
    void RemoveDeal();
    void DuplicateDeal();
    void OnOpen();
    void OnSave();
    void OnExport();
    void OnPrint();
    void OnPrintPreview();

signals:
    // A computation has ended: its result is on screen, or its refusal named.
    void ResultShown();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildInputs();
    QWidget* BuildDeals();
    QWidget* BuildResults();
    QWidget* BuildChart();
    void FitTables();
    QWidget* BuildButtons();
    void AddShortcuts();
    void ConnectEdits();
    void SetTabOrder();

    void Recalculate();
    void RecalculateNow();
    void RecalculateNowIfWaiting();
    void Start(DealComparisonInputs inputs);
    void OnComputed();
    void ShowResult(std::shared_ptr<const DealWindowResult> result);
    void ShowProblem();
    void UpdateButtons();
    void UpdateDealButtons();
    int CurrentDealColumn() const;
    void ApplyPalette();

    DealLoanPanel* m_loan = nullptr;
    DealOverpaymentsPanel* m_overpayments = nullptr;
    CurrentDealPanel* m_current = nullptr;
    DealTableModel* m_deals = nullptr;
    QTableView* m_dealsView = nullptr;
    QPushButton* m_addDeal = nullptr;
    QPushButton* m_removeDeal = nullptr;
    QPushButton* m_duplicateDeal = nullptr;
    ProblemNotice* m_problem = nullptr;
    InputProblemMark m_problemMark;
    DealResultsModel* m_results = nullptr;
    QTableView* m_resultsView = nullptr;
    WrappedTextArea* m_notesArea = nullptr;
    QLabel* m_notes = nullptr; // in m_notesArea
    DealCostChartView* m_chart = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_close = nullptr;

    QTimer m_recalculation; // the pause in typing
    QFutureWatcher<std::shared_ptr<const DealWindowResult>> m_watcher;
    bool m_computing = false; // from Start until its result is taken
    std::optional<DealComparisonInputs> m_waitingInputs;
    std::shared_ptr<const DealWindowResult> m_result;
    QString m_readingProblem; // an input that cannot be read
    DealCell m_readingCell;
    QPointer<QWidget> m_readingField;
    QString m_refusal; // the comparison's refusal of the last inputs computed
    DealCell m_refusalCell;
    DealScenarioFormat m_scenarioFormat;
    PdfSource m_pdfSource = ReportPdfSource();
};
