// The repayment planner with dates, as the user meets it: a start date, interest
// counted by the day, periods typed as dates, the dated schedule, chart and
// statement. Money is checked against sums worked out here, and against what
// the command line says of the same loan.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include "app_test_fixture.h"
#include "chart_texts.h"
#include "res/page_templates.h"
#include "shell_run.h"
#include "textbook_annuity.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/plan_statement_dialog.h"
#include "ui/planner/planner_goal_panel.h"
#include "ui/planner/planner_memory.h"
#include "ui/planner/planner_what_if_panel.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/schedule_table_model.h"

namespace {

// The loan most cases use: £100,000 over 25 years at 5 %, monthly.
constexpr double kAmount = 100000.0;
constexpr int kMonths = 300;
constexpr double kRate = 0.05;
const char* const kLoanArguments = "--amount 100000 --years 25 --rate 5 --currency pound";

// An amount as the schedule writes it, "99,840.07", as a number.
double Amount(QString text) {
    return text.remove(',').toDouble();
}

// The payment of a loan lent on 15 March 2025, monthly, that falls in a month:
// period 1 is April 2025.
int PeriodFromMarch2025(int year, int month) {
    return (year - 2025) * 12 + (month - 3);
}

// The table row of a period: each loan year's total follows its twelve months.
int RowOf(int period) {
    return period - 1 + (period - 1) / 12;
}
int TotalRowOf(int year) {
    return year * 13 - 1;
}

class PlannerDatesTest : public MainWindowTest {
protected:
    // The planner opened on a loan page of amount over years at rate, monthly, in pounds.
    PlannerWindow* Open(const char* amount = "100000", const char* years = "25",
                        const char* rate = "5") {
        QWidget* page = &m_window.m_pageLoan;
        Show(page);
        List(page, IDC_CURRENCY)->setCurrentText("pound");
        List(page, IDC_PERIODICITY)->setCurrentText("Monthly");
        Type(page, IDC_LOAN_AMOUNT, amount);
        Type(page, IDC_YEARS, years);
        Type(page, IDC_RATE, rate);
        m_window.OnToolsPlanner();
        PlannerWindow* planner = m_window.m_pPlanner;
        EXPECT_NE(planner, nullptr);
        if (planner != nullptr) {
            EXPECT_TRUE(WaitForPlannerResult(planner));
        }
        return planner;
    }

    // Closes the planner and forgets what it held, for the next case.
    void CloseAndForget() {
        m_window.m_pPlanner->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgetPlannerInputs();
    }

    template <typename T> static T* Input(PlannerWindow* planner, const char* name) {
        T* input = planner->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(input, nullptr) << name;
        return input;
    }

    static void Choose(PlannerWindow* planner, const char* list, const char* entry) {
        auto* box = Input<QComboBox>(planner, list);
        const int index = box->findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << entry;
        box->setCurrentIndex(index);
    }

    static void SetStart(PlannerWindow* planner, const char* date) {
        Input<QLineEdit>(planner, "startDate")->setText(QString::fromLatin1(date));
    }

    // Adds a row to a table of the what-if inputs with the texts typed.
    static void AddRow(PlannerWindow* planner, QTableWidget* table, const char* period,
                       const char* value) {
        if (table == planner->WhatIfPanel()->LumpSums()) {
            planner->WhatIfPanel()->AddLumpSum();
        } else {
            planner->WhatIfPanel()->AddRateChange();
        }
        const int row = table->rowCount() - 1;
        table->item(row, 0)->setText(QString::fromLatin1(period));
        table->item(row, 1)->setText(QString::fromLatin1(value));
    }

    static QString Cell(const PlannerWindow* planner, int row, ScheduleTableModel::Column column) {
        const ScheduleTableModel* model = planner->ScheduleModel();
        const int section = model->SectionOf(column);
        EXPECT_GE(section, 0) << column;
        return model->data(model->index(row, section)).toString();
    }

    static QStringList Headers(const ScheduleTableModel* model) {
        QStringList headers;
        for (int section = 0; section < model->columnCount(); ++section) {
            headers.append(model->headerData(section, Qt::Horizontal).toString());
        }
        return headers;
    }

    // Every cell of the schedule but its dates, row by row.
    static std::vector<QStringList> FiguresShown(const ScheduleTableModel* model) {
        std::vector<QStringList> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int section = 0; section < model->columnCount(); ++section) {
                if (model->ColumnAt(section) != ScheduleTableModel::DateColumn) {
                    cells.append(model->data(model->index(row, section)).toString());
                }
            }
            rows.push_back(cells);
        }
        return rows;
    }

    QTemporaryDir m_dir;
};

// --- The dated schedule ---

// A start date gives every payment its day, a Date column after the Period and
// the months of each loan year on its total, and says when the loan is repaid;
// on the monthly basis no figure changes. Without it the table is as before.
TEST_F(PlannerDatesTest, AStartDateDatesEveryPaymentAndChangesNoFigure) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    const ScheduleTableModel* model = planner->ScheduleModel();
    const QStringList undatedHeaders = {"Period",
                                        "Year",
                                        "Rate",
                                        "Payment (\u00A3)",
                                        "Interest (\u00A3)",
                                        "Principal (\u00A3)",
                                        "Overpayment (\u00A3)",
                                        "Balance (\u00A3)"};
    ASSERT_EQ(Headers(model), undatedHeaders);
    const std::vector<QStringList> figures = FiguresShown(model);
    const std::vector<QStringList> comparison = planner->ComparisonShown();

    // Lent on the last day of January: a payment falls on the last day of
    // each shorter month.
    SetStart(planner, "2024-01-31");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    QStringList datedHeaders = undatedHeaders;
    datedHeaders.insert(1, "Date");
    EXPECT_EQ(Headers(model), datedHeaders);
    const struct {
        int row;
        const char* date;
    } days[] = {{RowOf(1), "29 Feb 2024"},
                {RowOf(2), "31 Mar 2024"},
                {RowOf(3), "30 Apr 2024"},
                {RowOf(12), "31 Jan 2025"},
                {RowOf(13), "28 Feb 2025"},
                {RowOf(300), "31 Jan 2049"},
                {TotalRowOf(1), "Year 1 (Feb 2024 to Jan 2025)"},
                {TotalRowOf(2), "Year 2 (Feb 2025 to Jan 2026)"},
                {TotalRowOf(25), "Year 25 (Feb 2048 to Jan 2049)"}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.date);
        EXPECT_EQ(Cell(planner, day.row, ScheduleTableModel::DateColumn), day.date);
    }
    EXPECT_EQ(FiguresShown(model), figures);

    std::vector<QStringList> repaid;
    for (const QStringList& line : planner->ComparisonShown()) {
        if (line[0] == "Repaid by") {
            repaid.push_back(line);
        } else {
            EXPECT_NE(std::find(comparison.begin(), comparison.end(), line), comparison.end())
                << line.join(" | ").toStdString();
        }
    }
    EXPECT_EQ(repaid, (std::vector<QStringList>{{"Repaid by", "January 2049", "January 2049"}}));

    SetStart(planner, "");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    EXPECT_EQ(Headers(model), undatedHeaders);
    EXPECT_EQ(FiguresShown(model), figures);
    EXPECT_EQ(planner->ComparisonShown(), comparison);
}

// Daily interest charges the balance the rate over 365 for each day since the
// last payment: 31 days in January, 29 in February 2028, a leap year.
TEST_F(PlannerDatesTest, DailyInterestCountsTheDaysSinceTheLastPayment) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    SetStart(planner, "2027-12-31");
    Choose(planner, "interestBasis", "Daily, actual/365");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    EXPECT_EQ(planner->ResultInputs().extras.interestBasis, InterestBasis::Daily);

    // The payment stays the level payment of the rate over twelve months.
    const double payment = LevelPayment(kAmount, kMonths, kRate / 12.0);
    const int days[] = {31, 29, 31, 30}; // to 31 January, 29 February, 31 March, 30 April 2028
    double balance = kAmount;
    const std::vector<PlanRow>& rows = planner->Result()->Plan().rows;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const double interest = balance * kRate * days[i] / 365.0;
        EXPECT_NEAR(rows[std::size_t(i)].interest, interest, 1e-6);
        EXPECT_NEAR(Amount(Cell(planner, RowOf(i + 1), ScheduleTableModel::InterestColumn)),
                    interest, 0.005);
        balance = balance + interest - payment;
        EXPECT_NEAR(rows[std::size_t(i)].balance, balance, 1e-6);
    }
    // Period 2 by the month would be a twelfth of the year's interest, not 29 days of it.
    EXPECT_GT(std::fabs(rows[1].interest - rows[0].balance * kRate / 12.0), 1.0);
    EXPECT_EQ(Cell(planner, RowOf(2), ScheduleTableModel::DateColumn), "29 Feb 2028");
}

// An annual rest charges each month a twelfth of the year's interest on the
// balance at the start of the year; the rounding of each charge is offered
// with whole pennies, and reaches the plan.
TEST_F(PlannerDatesTest, AnnualRestAndTheRoundingReachThePlan) {
    PlannerWindow* planner = Open("1234.56", "2", "5.5");
    ASSERT_NE(planner, nullptr);
    auto* rounding = Input<QComboBox>(planner, "interestRounding");
    auto* pennies = Input<QCheckBox>(planner, "wholePennies");
    ASSERT_TRUE(rounding != nullptr && pennies != nullptr);
    EXPECT_FALSE(rounding->isEnabled());
    pennies->setChecked(true);
    EXPECT_TRUE(rounding->isEnabled());
    Choose(planner, "interestBasis", "Annual rest");
    Choose(planner, "interestRounding", "Up to the penny");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    EXPECT_EQ(planner->ResultInputs().extras.interestBasis, InterestBasis::AnnualRest);
    EXPECT_EQ(planner->ResultInputs().extras.rounding, Rounding::Up);
    // 123,456 pennies x 5.5 % = 6,790.08, up: 6,791; eleven parts of 565 and a twelfth of 576.
    EXPECT_EQ(Cell(planner, RowOf(1), ScheduleTableModel::InterestColumn), "5.65");
    EXPECT_EQ(Cell(planner, RowOf(11), ScheduleTableModel::InterestColumn), "5.65");
    EXPECT_EQ(Cell(planner, RowOf(12), ScheduleTableModel::InterestColumn), "5.76");
    pennies->setChecked(false);
    EXPECT_FALSE(rounding->isEnabled());
}

// --- Periods typed as dates ---

// With a start date, a period in the tables or the goal may be a month (its
// payment) or a day (the first payment on or after it); each period input
// shows the day of its payment, beside it or as the cell's tip.
TEST_F(PlannerDatesTest, PeriodsTypedAsDatesStandForTheirPayments) {
    struct Case {
        const char* name;
        std::function<void(PlannerDatesTest&, PlannerWindow*)> enter;
        std::function<void(PlannerDatesTest&, PlannerWindow*)> check;
    };
    const int december2026 = PeriodFromMarch2025(2026, 12);
    const Case cases[] = {
        {"a lump sum in a month",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             AddRow(planner, planner->WhatIfPanel()->LumpSums(), "2026-12", "5000");
         },
         [december2026](PlannerDatesTest&, PlannerWindow* planner) {
             const PlannerExtras& extras = planner->ResultInputs().extras;
             ASSERT_EQ(extras.lumpSums.size(), 1u);
             EXPECT_EQ(extras.lumpSums[0].period, december2026);
             EXPECT_EQ(Cell(planner, RowOf(december2026), ScheduleTableModel::OverpaymentColumn),
                       "5,000.00");
             EXPECT_EQ(Cell(planner, RowOf(december2026), ScheduleTableModel::DateColumn),
                       "15 Dec 2026");
             EXPECT_EQ(
                 Cell(planner, RowOf(december2026 - 1), ScheduleTableModel::OverpaymentColumn),
                 "0.00");
             EXPECT_EQ(
                 Cell(planner, RowOf(december2026 + 1), ScheduleTableModel::OverpaymentColumn),
                 "0.00");
             EXPECT_EQ(planner->WhatIfPanel()->LumpSums()->item(0, 0)->toolTip(),
                       QString("period %1, 15 Dec 2026").arg(december2026));
         }},
        {"a lump sum on a day after that month's payment",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             AddRow(planner, planner->WhatIfPanel()->LumpSums(), "2026-12-16", "5000");
         },
         [december2026](PlannerDatesTest&, PlannerWindow* planner) {
             EXPECT_EQ(planner->ResultInputs().extras.lumpSums.at(0).period, december2026 + 1);
             EXPECT_EQ(
                 Cell(planner, RowOf(december2026 + 1), ScheduleTableModel::OverpaymentColumn),
                 "5,000.00");
             EXPECT_EQ(Cell(planner, RowOf(december2026), ScheduleTableModel::OverpaymentColumn),
                       "0.00");
         }},
        {"a rate change from a month, beside a period typed as a number",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             AddRow(planner, planner->WhatIfPanel()->RateChanges(), "2027-04", "6");
             AddRow(planner, planner->WhatIfPanel()->RateChanges(), "61", "7");
         },
         [](PlannerDatesTest&, PlannerWindow* planner) {
             const int april2027 = PeriodFromMarch2025(2027, 4);
             EXPECT_EQ(Cell(planner, RowOf(april2027 - 1), ScheduleTableModel::RateColumn), "5%");
             EXPECT_EQ(Cell(planner, RowOf(april2027), ScheduleTableModel::RateColumn), "6%");
             EXPECT_EQ(Cell(planner, RowOf(61), ScheduleTableModel::RateColumn), "7%");
             QTableWidget* changes = planner->WhatIfPanel()->RateChanges();
             EXPECT_EQ(changes->item(0, 0)->toolTip(),
                       QString("period %1, 15 Apr 2027").arg(april2027));
             EXPECT_EQ(changes->item(1, 0)->toolTip(), "15 Apr 2030");
         }},
        {"a goal repaid by a month",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             planner->GoalPanel()->Unknown()->setCurrentText("Overpayment to be repaid by period");
             Input<QLineEdit>(planner, "goalByPeriod")->setText("2040-03");
         },
         [](PlannerDatesTest&, PlannerWindow* planner) {
             ASSERT_TRUE(planner->ResultInputs().goal.has_value());
             EXPECT_EQ(planner->ResultInputs().goal->byPeriod, 180);
             EXPECT_EQ(Input<QLabel>(planner, "goalByPeriodDate")->text(),
                       "period 180, 15 Mar 2040");
             EXPECT_TRUE(Input<QLabel>(planner, "goalByPeriodDate")->isVisible());
             EXPECT_TRUE(planner->GoalPanel()->Answer()->text().startsWith("Overpay "))
                 << planner->GoalPanel()->Answer()->text().toStdString();
         }},
        {"a lump sum goal in a month, repaid by a period",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             planner->GoalPanel()->Unknown()->setCurrentText("Lump sum to be repaid by period");
             Input<QLineEdit>(planner, "goalLumpPeriod")->setText("2027-03");
             Input<QLineEdit>(planner, "goalByPeriod")->setText("216");
         },
         [](PlannerDatesTest&, PlannerWindow* planner) {
             ASSERT_TRUE(planner->ResultInputs().goal.has_value());
             EXPECT_EQ(planner->ResultInputs().goal->lumpPeriod, PeriodFromMarch2025(2027, 3));
             EXPECT_EQ(planner->ResultInputs().goal->byPeriod, 216);
             EXPECT_EQ(Input<QLabel>(planner, "goalLumpPeriodDate")->text(),
                       "period 24, 15 Mar 2027");
             EXPECT_EQ(Input<QLabel>(planner, "goalByPeriodDate")->text(), "15 Mar 2043");
         }},
        {"overpayments from and to a period, each showing its day",
         [](PlannerDatesTest&, PlannerWindow* planner) {
             Input<QLineEdit>(planner, "overpayment")->setText("100");
             Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
             Input<QSpinBox>(planner, "overpaymentTo")->setValue(24);
         },
         [](PlannerDatesTest&, PlannerWindow* planner) {
             EXPECT_EQ(Input<QLabel>(planner, "overpaymentFromDate")->text(), "15 Apr 2026");
             EXPECT_EQ(Input<QLabel>(planner, "overpaymentToDate")->text(), "15 Mar 2027");
             EXPECT_EQ(Input<QSpinBox>(planner, "overpaymentFrom")->accessibleDescription(),
                       "15 Apr 2026");
             EXPECT_EQ(Cell(planner, RowOf(12), ScheduleTableModel::OverpaymentColumn), "0.00");
             EXPECT_EQ(Cell(planner, RowOf(13), ScheduleTableModel::OverpaymentColumn), "100.00");
             EXPECT_EQ(Cell(planner, RowOf(24), ScheduleTableModel::OverpaymentColumn), "100.00");
             EXPECT_EQ(Cell(planner, RowOf(25), ScheduleTableModel::OverpaymentColumn), "0.00");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlannerWindow* planner = Open();
        ASSERT_NE(planner, nullptr);
        SetStart(planner, "2025-03-15");
        c.enter(*this, planner);
        ASSERT_TRUE(WaitForPlannerResult(planner));
        ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
        c.check(*this, planner);
        CloseAndForget();
    }
}

// Without a start date the periods are numbers, and the notes of their days
// are gone; a date typed then is refused rather than read as a number.
TEST_F(PlannerDatesTest, WithoutAStartDatePeriodsAreNumbersOnly) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
    ASSERT_TRUE(WaitForPlannerResult(planner));
    EXPECT_FALSE(Input<QLabel>(planner, "overpaymentFromDate")->isVisible());
    SetStart(planner, "2025-03-15");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    EXPECT_TRUE(Input<QLabel>(planner, "overpaymentFromDate")->isVisible());
    EXPECT_EQ(Input<QLabel>(planner, "overpaymentFromDate")->text(), "15 Apr 2026");

    SetStart(planner, "");
    AddRow(planner, planner->WhatIfPanel()->LumpSums(), "2026-12", "5000");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    EXPECT_EQ(planner->InputProblem(),
              "Lump sums, row 1, Period: a date needs a start date, the day the money is lent");
    EXPECT_FALSE(Input<QLabel>(planner, "overpaymentFromDate")->isVisible());
    EXPECT_EQ(planner->WhatIfPanel()->LumpSums()->item(0, 0)->toolTip(), "");
}

// A date no payment stands for, a start date that is no date, and what needs
// a start date without one: refused, naming the field, while the last
// figures stay.
TEST_F(PlannerDatesTest, WhatNoPaymentStandsForIsRefusedNamingItsField) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    SetStart(planner, "2025-03-15");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    const std::vector<QStringList> shown = planner->ComparisonShown();
    QTableWidget* lumps = planner->WhatIfPanel()->LumpSums();
    QTableWidget* changes = planner->WhatIfPanel()->RateChanges();
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* problem;
    } cases[] = {
        {"a lump sum in a month before the first payment",
         [&] { AddRow(planner, lumps, "2025-03", "1000"); },
         "Lump sums, row 1, Period: 2025-03 is before the first payment (15 April 2025)"},
        {"a lump sum after the last payment", [&] { AddRow(planner, lumps, "2050-03-16", "1000"); },
         "Lump sums, row 1, Period: 2050-03-16 is after the last payment (15 March 2050)"},
        {"a rate change on a day the calendar lacks",
         [&] { AddRow(planner, changes, "2026-02-29", "6"); },
         "Rate changes, row 1, From period: Please enter a period, or a date as YYYY-MM-DD or "
         "YYYY-MM."},
        {"a start date written the British way", [&] { SetStart(planner, "15/03/2025"); },
         "Start date: Please enter a date as YYYY-MM-DD."},
        {"a start date without its day", [&] { SetStart(planner, "2025-03"); },
         "Start date: Please enter a date as YYYY-MM-DD."},
        {"a start date before the calendar's years", [&] { SetStart(planner, "1850-06-01"); },
         "Start date: must be in the years 1900 to 2200"},
        {"daily interest without a start date",
         [&] {
             SetStart(planner, "");
             Choose(planner, "interestBasis", "Daily, actual/365");
         },
         "Interest: daily interest needs a start date, to count the days of each period"},
        {"calendar allowance years without a start date",
         [&] {
             SetStart(planner, "");
             Choose(planner, "allowanceYear", "Calendar years");
         },
         "Count years: calendar years need a start date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(); // no message box may open: the guard fails the test on one
        ASSERT_TRUE(WaitForPlannerResult(planner));
        EXPECT_EQ(planner->InputProblem(), QString::fromLatin1(c.problem));
        EXPECT_TRUE(planner->NotesShown().startsWith(QString::fromLatin1(c.problem)));
        EXPECT_EQ(planner->ComparisonShown(), shown);
        lumps->setRowCount(0);
        changes->setRowCount(0);
        Choose(planner, "interestBasis", "Per payment period");
        Choose(planner, "allowanceYear", "From the first payment");
        SetStart(planner, "2025-03-15");
        emit planner->WhatIfPanel()->Edited();
        ASSERT_TRUE(WaitForPlannerResult(planner));
        EXPECT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    }

    // A goal's period is the goal's own problem, said on its line; the plan stands.
    planner->GoalPanel()->Unknown()->setCurrentText("Overpayment to be repaid by period");
    Input<QLineEdit>(planner, "goalByPeriod")->setText("2024-12");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    EXPECT_TRUE(planner->InputProblem().isEmpty());
    EXPECT_EQ(planner->GoalPanel()->Answer()->text(),
              "Repaid by period: 2024-12 is before the first payment (15 April 2025)");
    EXPECT_FALSE(planner->GoalPanel()->ApplyButton()->isEnabled());
}

// --- The statement ---

// A year's statement is the schedule's year: the balances brought and carried
// forward are the table's, its totals the year's total row; and it is, byte
// for byte, what the command line writes, copied and saved alike.
TEST_F(PlannerDatesTest, TheStatementSetsOutAYearOfTheSchedule) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    SetStart(planner, "2025-03-15");
    Input<QLineEdit>(planner, "overpayment")->setText("100");
    Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
    AddRow(planner, planner->WhatIfPanel()->LumpSums(), "2026-12", "5000");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();

    PlanStatementDialog dialog(planner->Result(), planner);
    QSpinBox* year = dialog.Year();
    const int periodsPaid = static_cast<int>(planner->Result()->Plan().rows.size());
    EXPECT_EQ(year->minimum(), 1);
    EXPECT_EQ(year->maximum(), (periodsPaid + 11) / 12);
    EXPECT_EQ(year->accessibleName(), "Loan year");
    year->setValue(2);
    const QString text = dialog.Statement()->toPlainText();

    const QString pound = QString::fromUtf8("\xC2\xA3");
    const int total = TotalRowOf(2);
    EXPECT_TRUE(text.startsWith("Statement for loan year 2, 15 April 2026 to 15 March 2027\n"))
        << text.toStdString();
    const QString expectedLines[] = {
        "Balance brought forward (15 March 2026): " + pound +
            Cell(planner, RowOf(12), ScheduleTableModel::BalanceColumn),
        "Balance carried forward (15 March 2027): " + pound +
            Cell(planner, RowOf(24), ScheduleTableModel::BalanceColumn),
        "Balance carried forward (15 March 2027): " + pound +
            Cell(planner, total, ScheduleTableModel::BalanceColumn),
        // Twelve overpayments of £100 and the lump sum of December 2026.
        "Overpayments: " + pound + "6,200.00",
    };
    for (const QString& line : expectedLines) {
        EXPECT_TRUE(text.split('\n').contains(line)) << line.toStdString() << "\n"
                                                     << text.toStdString();
    }
    // The statement adds up as the table prints its rows: the payments made
    // are the sum of the year's payments shown, the interest charged what
    // takes the balance brought forward to the one carried forward.
    const auto pennies = [](const QString& amount) { return std::llround(Amount(amount) * 100); };
    const auto statementFigure = [&](const QString& label) {
        for (const QString& line : text.split('\n')) {
            if (line.startsWith(label)) {
                return pennies(line.mid(label.size() + pound.size()));
            }
        }
        ADD_FAILURE() << label.toStdString();
        return 0LL;
    };
    long long paid = 0, overpaid = 0;
    for (int period = 13; period <= 24; ++period) {
        paid += pennies(Cell(planner, RowOf(period), ScheduleTableModel::PaymentColumn));
        overpaid += pennies(Cell(planner, RowOf(period), ScheduleTableModel::OverpaymentColumn));
    }
    const long long interest =
        pennies(Cell(planner, RowOf(24), ScheduleTableModel::BalanceColumn)) -
        pennies(Cell(planner, RowOf(12), ScheduleTableModel::BalanceColumn)) + paid + overpaid;
    EXPECT_EQ(statementFigure("Payments made: "), paid);
    EXPECT_EQ(statementFigure("Interest charged: "), interest);

    const ShellRun run = RunShell(std::string(QUILLFEN_REPORT_PROGRAM) + " plan " + kLoanArguments +
                                  " --start 2025-03-15 --overpay 100 --from 13 --lump 2026-12:5000"
                                  " --format statement --year 2");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(text.toStdString(), run.out);

    dialog.Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), run.out);

    ModalDialogGuard::Expect([this](QWidget* widget) {
        auto* save = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(save, nullptr) << widget->metaObject()->className();
        EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
        save->setDirectory(m_dir.path());
        save->findChild<QLineEdit*>("fileNameEdit")->setText("year 2");
        QTimer::singleShot(0, save, [save] { static_cast<QDialog*>(save)->accept(); });
    });
    dialog.SaveAsText();
    QFile saved(m_dir.filePath("year 2.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), run.out);

    // With calendar allowance years, the statements are of calendar years.
    Choose(planner, "allowanceYear", "Calendar years");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    PlanStatementDialog calendar(planner->Result(), planner);
    EXPECT_EQ(calendar.Year()->accessibleName(), "Calendar year");
    EXPECT_EQ(calendar.Year()->minimum(), 2025);
    EXPECT_EQ(calendar.Year()->value(), 2025);
    EXPECT_TRUE(calendar.Statement()->toPlainText().startsWith(
        "Statement for 2025, 1 January to 31 December\n"));
    calendar.Year()->setValue(2026);
    const QStringList lines = calendar.Statement()->toPlainText().split('\n');
    EXPECT_TRUE(lines.contains("Balance brought forward (15 December 2025): " + pound +
                               Cell(planner, RowOf(9), ScheduleTableModel::BalanceColumn)))
        << calendar.Statement()->toPlainText().toStdString();
    EXPECT_TRUE(lines.contains("Balance carried forward (15 December 2026): " + pound +
                               Cell(planner, RowOf(21), ScheduleTableModel::BalanceColumn)));
}

// Statement... opens the statement of the plan shown, as a dialog of its own.
TEST_F(PlannerDatesTest, StatementOpensTheStatementOfThePlanShown) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    auto* button = planner->findChild<QPushButton*>("statementButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QString shown;
    ModalDialogGuard::Expect([&shown](QWidget* widget) {
        auto* dialog = qobject_cast<PlanStatementDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        shown = dialog->Statement()->toPlainText();
        dialog->reject();
    });
    button->click();
    // Without a start date the payments are numbered; the first year is shown.
    EXPECT_TRUE(shown.startsWith("Statement for loan year 1\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Period 12 ")) << shown.toStdString();
}

// --- One truth: the window says what the command line says ---

TEST_F(PlannerDatesTest, TheDatedDailyScheduleIsTheCommandLines) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    SetStart(planner, "2027-12-31");
    Choose(planner, "interestBasis", "Daily, actual/365");
    Input<QLineEdit>(planner, "overpayment")->setText("100");
    AddRow(planner, planner->WhatIfPanel()->LumpSums(), "2029-06", "5000");
    AddRow(planner, planner->WhatIfPanel()->RateChanges(), "2030-01-15", "6.5");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();

    const ShellRun run = RunShell(std::string(QUILLFEN_REPORT_PROGRAM) + " plan " + kLoanArguments +
                                  " --start 2027-12-31 --interest daily --overpay 100"
                                  " --lump 2029-06:5000 --rate-from 2030-01-15:6.5 --format csv");
    ASSERT_EQ(run.status, 0);
    // Row by row as the table shows it: period, date, rate and figures.
    QStringList csv = QString::fromStdString(run.out).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(csv.takeFirst(),
              "Period,Date,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance");
    ASSERT_EQ(csv.size(), static_cast<qsizetype>(planner->Result()->Plan().rows.size()));
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QStringList fields = csv[i].split(',');
        const int row = RowOf(static_cast<int>(i) + 1);
        SCOPED_TRACE(csv[i].toStdString());
        EXPECT_EQ(Cell(planner, row, ScheduleTableModel::PeriodColumn), fields[0]);
        EXPECT_EQ(
            QDate::fromString(Cell(planner, row, ScheduleTableModel::DateColumn), "d MMM yyyy")
                .toString(Qt::ISODate),
            fields[1]);
        EXPECT_EQ(Cell(planner, row, ScheduleTableModel::RateColumn), fields[3] + "%");
        const ScheduleTableModel::Column money[] = {
            ScheduleTableModel::PaymentColumn, ScheduleTableModel::InterestColumn,
            ScheduleTableModel::PrincipalColumn, ScheduleTableModel::OverpaymentColumn,
            ScheduleTableModel::BalanceColumn};
        for (int m = 0; m < 5; ++m) {
            EXPECT_EQ(Cell(planner, row, money[m]).remove(','), fields[4 + m]);
        }
        if (HasFailure()) {
            break;
        }
    }
}

// --- The chart ---

// With a start date the chart runs in calendar time: each payment at its day,
// a labelled tick on 1 January, years written as years.
TEST_F(PlannerDatesTest, TheChartRunsInCalendarYearsWithAStartDate) {
    PlannerWindow* planner = Open();
    ASSERT_NE(planner, nullptr);
    SetStart(planner, "2025-03-15");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    BalanceChartView* chart = planner->Chart();
    // 15 March is 73 days into a year of 365.
    const double march15 = 73.0 / 365.0;
    const QList<QPointF> points = chart->ComparisonSeries()->points();
    ASSERT_EQ(points.size(), kMonths + 1);
    EXPECT_NEAR(points.front().x(), 2025.0 + march15, 1e-12);
    EXPECT_EQ(points.front().y(), kAmount);
    EXPECT_NEAR(points[10].x(), 2026.0 + 14.0 / 365.0, 1e-12); // 15 January 2026
    EXPECT_NEAR(points.back().x(), 2050.0 + march15, 1e-12);

    ASSERT_EQ(chart->AxisAcross(), chart->CalendarYearsAxis());
    QCategoryAxis* years = chart->CalendarYearsAxis();
    EXPECT_EQ(years->titleText(), "Year");
    // On a window of a desktop's size, a year every five; on a narrow one
    // fewer, each written whole.
    const struct {
        const char* name;
        QSize size;
        QStringList labels;
    } sizes[] = {
        {"wide", QSize(1300, 820), {"2025", "2030", "2035", "2040", "2045", "2050", "2055"}},
        {"narrow", QSize(760, 570), {"2025", "2035", "2045", "2055"}}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        planner->resize(size.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(years->min(), 2025.0);
        EXPECT_EQ(years->max(), 2055.0);
        EXPECT_EQ(years->categoriesLabels(), size.labels);
        for (const QString& label : years->categoriesLabels()) {
            EXPECT_EQ(years->endValue(label), label.toDouble());
        }
        const QStringList texts = ChartTextsShown(chart);
        for (const QString& label : size.labels) {
            EXPECT_TRUE(texts.contains(label)) << texts.join(" | ").toStdString();
        }
        EXPECT_FALSE(texts.join(' ').contains("...")) << texts.join(" | ").toStdString();
    }

    // Without it, years from the start again.
    SetStart(planner, "");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_EQ(chart->AxisAcross(), chart->YearsAxis());
    EXPECT_EQ(chart->YearsAxis()->min(), 0.0);
    EXPECT_EQ(chart->YearsAxis()->max(), 25.0);
    EXPECT_EQ(chart->ComparisonSeries()->points().front().x(), 0.0);
}

// Amounts past a thousand million million are labelled "£1.0E+308" on the
// balance axis, never in hundreds of digits; ordinary ones keep their commas.
TEST_F(PlannerDatesTest, TheBalanceAxisStaysNarrowForHugeAmounts) {
    const struct {
        const char* amount;
        bool compact;
    } cases[] = {{"250000", false}, {"1e308", true}, {"2e15", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        PlannerWindow* planner = Open(c.amount, "1", "1");
        ASSERT_NE(planner, nullptr);
        ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
        QCoreApplication::processEvents();
        QStringList labels;
        for (const QString& text : ChartTextsShown(planner->Chart())) {
            if (text.startsWith(QString::fromUtf8("\xC2\xA3"))) {
                labels.append(text);
            }
        }
        ASSERT_GE(labels.size(), 2) << ChartTextsShown(planner->Chart()).join(" | ").toStdString();
        for (const QString& label : labels) {
            SCOPED_TRACE(label.toStdString());
            EXPECT_LE(label.size(), 12);
            EXPECT_EQ(label.contains("e+", Qt::CaseInsensitive), c.compact);
            EXPECT_FALSE(label.contains("inf"));
        }
        if (!c.compact) {
            EXPECT_TRUE(labels.join(' ').contains(',')) << labels.join(' ').toStdString();
        }
        CloseAndForget();
    }
}

} // namespace
