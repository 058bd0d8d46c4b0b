#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "planner/planner_model.h"
#include "ui/planner/planner_field_reading.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The what-if inputs of the planner: a regular payment chosen instead of the
// level payment, a regular overpayment over a range of periods, lump sums,
// rate changes, an interest-only part, what overpayments do, whole pennies
// and the yearly overpayment allowance with the years it holds for and how
// they are counted. An empty amount field means none. Numbers are read with
// the pages' rules; with a start date the tables' periods may be dates, and
// every period shows the day of its payment (beside it, or as the cell's tip).
class PlannerWhatIfPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlannerWhatIfPanel(QWidget* parent = nullptr);

    // The field that could not be read and why; no field when all were read.
    using Problem = PlannerFieldProblem;
    // Reads every input into extras, the tables' periods as dating reads them.
    Problem Read(PlannerExtras& extras, const PeriodDating& dating) const;
    // Shows the day of each period's payment, with dating's start date (or
    // none), and proposes and finds the tables' periods with it.
    void ShowDating(const PeriodDating& dating);

    // Whether money is counted in whole pennies.
    QCheckBox* WholePennies() const { return m_pennies; }

    // The loan the new rows of the tables are proposed for.
    void SetTerms(const LoanTerms& terms);

    // Adds a row to a table with a proposed period (a year after the last
    // row) and amount or rate, and makes its second cell current.
    void AddLumpSum();
    void AddRateChange();
    // Removes the selected rows, or the current one.
    void RemoveLumpSums();
    void RemoveRateChanges();

    // Put a value into a field as typing it would (an edit follows): the
    // shortest text that reads back as the value.
    void SetRegularPayment(double payment);
    void SetOverpayment(double overpayment);
    // Makes the lump sums of period one row of amount: the first row of that
    // period takes it and the others go, or a new row is added.
    void SetLumpSum(std::int32_t period, double amount);

    QTableWidget* LumpSums() const { return m_lumpSums; }
    QTableWidget* RateChanges() const { return m_rateChanges; }

signals:
    void Edited();

private:
    QWidget* BuildTable(QTableWidget*& table, const QString& label, const char* name,
                        const QStringList& headers, const QString& addText,
                        const QString& removeText, void (PlannerWhatIfPanel::*add)(),
                        void (PlannerWhatIfPanel::*remove)());
    void AddRow(QTableWidget* table, const QString& second);
    void RemoveRows(QTableWidget* table);
    std::int32_t NextPeriod(const QTableWidget* table, std::int32_t first) const;
    // The period a table row's first cell stands for, or nothing.
    std::optional<std::int32_t> PeriodOfRow(const QTableWidget* table, int row) const;
    void ShowSpinBoxDates();
    void ShowTableDates(QTableWidget* table);

    QLineEdit* m_regularPayment; // empty: the level payment of the term
    QLineEdit* m_overpayment;
    QSpinBox* m_from;
    QSpinBox* m_to;
    QTableWidget* m_lumpSums = nullptr;
    QTableWidget* m_rateChanges = nullptr;
    QLineEdit* m_interestOnly;
    QRadioButton* m_shorten;
    QRadioButton* m_lower;
    QCheckBox* m_pennies;
    QLineEdit* m_allowance;
    QLineEdit* m_allowanceYears; // empty: every year
    QComboBox* m_allowanceYear;  // loan or calendar years
    QLabel* m_fromDate;          // the day of the payments from and to
    QLabel* m_toDate;
    LoanTerms m_terms;
    PeriodDating m_dating;
};
