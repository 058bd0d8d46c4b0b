// The repayment planner as the user meets it: opened from the page in front
// through Tools, its inputs, what it shows, and what it writes.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ui/page_preview.h"
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QValueAxis>

#include "app_test_fixture.h"
#include "file_size_limit.h"
#include "paged/paged_report.h"
#include "pdf_words.h"
#include "plan/repayment_plan.h"
#include "planner/planner_text.h"
#include "platform/core_text.h"
#include "report/agreed_plan.h"
#include "report/plan_report_html.h"
#include "report/schedule_csv.h"
#include "res/page_templates.h"
#include "shell_run.h"
#include "textbook_annuity.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/chart_fit.h"
#include "ui/planner/planner_goal_panel.h"
#include "ui/planner/planner_memory.h"
#include "ui/planner/planner_output.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/schedule_table_model.h"
#include "ui/report_length_check.h"

namespace {

class PlannerTest : public MainWindowTest {
protected:
    QAction* PlannerAction() {
        for (QAction* menu : m_window.findChildren<QMenuBar*>().front()->actions()) {
            if (menu->text() == "&Tools") {
                return menu->menu()->actions().front();
            }
        }
        return nullptr;
    }

    // Chooses Tools > Repayment planner... and waits for the first result.
    PlannerWindow* OpenPlanner() {
        QAction* action = PlannerAction();
        EXPECT_NE(action, nullptr);
        if (action == nullptr) {
            return nullptr;
        }
        action->trigger();
        PlannerWindow* planner = m_window.m_pPlanner;
        if (planner != nullptr) {
            EXPECT_TRUE(WaitForResult(planner));
        }
        return planner;
    }

    static bool WaitForResult(PlannerWindow* planner) { return WaitForPlannerResult(planner); }

    template <typename T> static T* Input(PlannerWindow* planner, const char* name) {
        T* input = planner->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(input, nullptr) << name;
        return input;
    }
};

// --- Opening and closing ---

struct OpenCase {
    const char* name;
    bool loanPage;
    std::vector<std::pair<int, const char*>> typed;
    LoanTerms expected;
};

LoanTerms Terms(LoanKind kind, double amount, double down, int years, double rate,
                PayPeriodicity periodicity, const char* currency) {
    LoanTerms terms;
    terms.kind = kind;
    terms.amount = amount;
    terms.percentDown = down;
    terms.years = years;
    terms.annualRate = rate;
    terms.periodicity = periodicity;
    terms.currency = currency;
    return terms;
}

TEST_F(PlannerTest, OpensFilledFromThePageInFront) {
    const OpenCase cases[] = {
        {"mortgage defaults",
         false,
         {},
         Terms(LoanKind::Mortgage, 150000, 15, 20, 5, Monthly, "dollar")},
        {"mortgage typed",
         false,
         {{IDC_SALE_PRICE, "320000"},
          {IDC_PERCENT_DOWN, "10"},
          {IDC_YEARS, "25"},
          {IDC_RATE, "4.5"}},
         Terms(LoanKind::Mortgage, 320000, 10, 25, 4.5, Monthly, "dollar")},
        {"loan defaults", true, {}, Terms(LoanKind::Loan, 250000, 0, 15, 8, Monthly, "dollar")},
        // Past the report window's 25,000 rows: a table shows any length.
        {"loan of 500 years weekly",
         true,
         {{IDC_YEARS, "500"}},
         Terms(LoanKind::Loan, 250000, 0, 500, 8, Weekly, "dollar")},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalculatorDlg window;
        window.OpenWithoutWaiting();
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&window.m_pageLoan) : &window.m_pageMortgage;
        window.m_sheet->setCurrentWidget(page);
        for (const auto& [id, text] : c.typed) {
            Edit(page, id)->setText(text);
        }
        if (c.loanPage) {
            List(page, IDC_PERIODICITY)->setCurrentIndex(c.expected.periodicity);
            Box(page, IDC_SHOW_AMORTIZATION)->setChecked(true);
        }
        window.OnToolsPlanner();
        PlannerWindow* planner = window.m_pPlanner;
        ASSERT_NE(planner, nullptr);
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_TRUE(planner->isVisible());
        EXPECT_TRUE(planner->isWindow());
        EXPECT_FALSE(planner->isModal());
        EXPECT_EQ(planner->TermsPanel()->Kind(), c.expected.kind);

        const LoanTerms& terms = planner->ResultInputs().terms;
        EXPECT_EQ(terms.amount, c.expected.amount);
        EXPECT_EQ(terms.percentDown, c.expected.percentDown);
        EXPECT_EQ(terms.years, c.expected.years);
        EXPECT_EQ(terms.annualRate, c.expected.annualRate);
        EXPECT_EQ(terms.periodicity, c.expected.periodicity);
        EXPECT_EQ(terms.currency, c.expected.currency);
        const LoanPlan agreed = ComputeAgreedPlan(c.expected);
        // The comparison is the loan as agreed (its rows thinned for the chart).
        const LoanPlan& comparison = planner->Result()->Comparison();
        ASSERT_FALSE(comparison.rows.empty());
        EXPECT_EQ(comparison.rows.back().period, static_cast<std::int32_t>(agreed.rows.size()));
        EXPECT_EQ(comparison.payment, agreed.payment);
        EXPECT_EQ(comparison.totalInterest, agreed.totalInterest);
        EXPECT_EQ(
            planner->ScheduleModel()->rowCount(),
            static_cast<int>(agreed.rows.size() + static_cast<std::size_t>(c.expected.years)));
        // The fields are written as the page writes them.
        for (int id : {c.loanPage ? IDC_LOAN_AMOUNT : IDC_SALE_PRICE, IDC_YEARS, IDC_RATE}) {
            EXPECT_EQ(Edit(planner->TermsPanel(), id)->text(), Edit(page, id)->text()) << id;
        }
    }
}

// The page's numbers reach the planner whole: a field holds the very double
// the page read, also where fifteen digits would not give it back.
TEST_F(PlannerTest, TakesThePagesNumbersWhole) {
    const struct {
        bool loanPage;
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {true, IDC_LOAN_AMOUNT, "1.2345678901234567e306", "1.2345678901234567e+306"},
        {true, IDC_LOAN_AMOUNT, "250000.00000000003", "250000.00000000003"},
        {true, IDC_LOAN_AMOUNT, "100000", "100000"},
        {true, IDC_RATE, "8.000000000000002", "8.000000000000002"},
        {false, IDC_SALE_PRICE, "0.30000000000000004", "0.30000000000000004"},
        {false, IDC_PERCENT_DOWN, "15.000000000000002", "15.000000000000002"},
        {false, IDC_RATE, "4.5", "4.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CCalculatorDlg window;
        window.OpenWithoutWaiting();
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&window.m_pageLoan) : &window.m_pageMortgage;
        window.m_sheet->setCurrentWidget(page);
        Edit(page, c.id)->setText(c.typed);
        window.OnToolsPlanner();
        PlannerWindow* planner = window.m_pPlanner;
        ASSERT_NE(planner, nullptr);
        WaitForResult(planner);
        EXPECT_EQ(Edit(planner->TermsPanel(), c.id)->text(), c.shown);
        const PlannerTermsPanel::Reading read = planner->TermsPanel()->Read();
        ASSERT_TRUE(read.terms.has_value()) << read.message.toStdString();
        const double typed = std::strtod(c.typed, nullptr);
        const double value = c.id == IDC_RATE           ? read.terms->annualRate
                             : c.id == IDC_PERCENT_DOWN ? read.terms->percentDown
                                                        : read.terms->amount;
        EXPECT_EQ(value, typed);
    }
}

struct RefusalCase {
    const char* name;
    bool loanPage;
    int id;
    const char* typed;
    const char* message;
};

TEST_F(PlannerTest, ABadFieldOnThePageGivesItsMessageAndNoPlanner) {
    const RefusalCase cases[] = {
        {"mortgage price", false, IDC_SALE_PRICE, "abc", "Please enter a number."},
        {"mortgage years", false, IDC_YEARS, "x", "Please enter a positive integer."},
        {"loan rate", true, IDC_RATE, "", "Please enter a number."},
        {"loan years", true, IDC_YEARS, "99999999999", TooManyPaymentsMessage(false)},
        {"loan too long to calculate", true, IDC_YEARS, "400000",
         "There would be more than 4000000 payments, too many to calculate. Please enter fewer "
         "years."},
        {"loan of no years", true, IDC_YEARS, "0", "Please enter a length of at least 1 year."},
        {"mortgage of negative years", false, IDC_YEARS, "-5",
         "Please enter a length of at least 1 year."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&m_window.m_pageLoan) : &m_window.m_pageMortgage;
        Show(page);
        const QString before = Edit(page, c.id)->text();
        Type(page, c.id, c.typed);
        if (c.loanPage && c.id == IDC_YEARS) {
            List(page, IDC_PERIODICITY)->setCurrentText("Monthly");
        }
        const Message seen = ExpectingMessage([this] { PlannerAction()->trigger(); });
        EXPECT_EQ(seen.text, QString::fromLatin1(c.message));
        EXPECT_EQ(seen.title, "Quillfen");
        EXPECT_EQ(m_window.m_pPlanner, nullptr);
        EXPECT_EQ(page->window()->focusWidget(), Edit(page, c.id));
        Type(page, c.id, before);
    }
}

TEST_F(PlannerTest, ToolsMenuFollowsFileAndCtrlROpensOnePlannerAtATime) {
    const auto top = m_window.findChildren<QMenuBar*>().front()->actions();
    ASSERT_GE(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), "&Tools");
    QAction* action = PlannerAction();
    EXPECT_EQ(action->text(), "Repayment &planner...");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    m_window.activateWindow();
    QTest::keyClick(&m_window, Qt::Key_R, Qt::ControlModifier);
    QTest::keyRelease(&m_window, Qt::Key_Control); // Ctrl held would change later selections
    QPointer<PlannerWindow> first = m_window.m_pPlanner;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitForResult(first));

    // Asked again, even with a bad field on the page: the same window comes
    // to the front, and the page is not read.
    Type(&m_window.m_pageMortgage, IDC_RATE, "bad");
    first->showMinimized();
    action->trigger();
    EXPECT_EQ(m_window.m_pPlanner, first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(m_window.findChildren<PlannerWindow*>().size(), 1);

    // Closed, it is gone, and the next one is new.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(m_window.m_pPlanner, nullptr);
}

TEST_F(PlannerTest, ClosesWithTheMainWindow) {
    QPointer<PlannerWindow> planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    m_window.OnFileExit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(planner, nullptr);

    CCalculatorDlg second;
    second.OpenWithoutWaiting();
    second.OnToolsPlanner();
    QPointer<PlannerWindow> other = second.m_pPlanner;
    ASSERT_NE(other, nullptr);
    second.close(); // the close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(other, nullptr);
}

// Deleted with its owner, without being closed first, while a field it holds
// has the focus and an edit waits to be read: nothing of the window's own
// code runs once it is being destroyed.
TEST_F(PlannerTest, GoesWithItsOwnerWhileAnEditWaits) {
    auto* owner = new CCalculatorDlg;
    owner->OpenWithoutWaiting();
    owner->OnToolsPlanner();
    QPointer<PlannerWindow> planner = owner->m_pPlanner;
    ASSERT_NE(planner, nullptr);
    planner->activateWindow();
    auto* overpayment = planner->findChild<QLineEdit*>("overpayment");
    ASSERT_NE(overpayment, nullptr);
    overpayment->setFocus();
    QTest::keyClicks(overpayment, "12");
    EXPECT_TRUE(planner->IsBusy());
    delete owner;
    EXPECT_EQ(planner, nullptr);
}

// --- What it shows ---

TEST_F(PlannerTest, ChangingATermUpdatesTheComparisonAndTheTable) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const auto before = planner->ComparisonShown();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0], QStringList({"Payment", "$841.44", "$841.44"}));

    Edit(planner->TermsPanel(), IDC_RATE)->setText("6.5");
    List(planner->TermsPanel(), IDC_CURRENCY)->setCurrentText("pound");
    ASSERT_TRUE(WaitForResult(planner));

    LoanTerms terms = DefaultMortgageTerms();
    terms.annualRate = 6.5;
    terms.currency = "pound";
    const LoanPlan agreed = ComputeAgreedPlan(terms);
    const QString payment = CoreText(MoneyText(agreed.payment, "pound"));
    EXPECT_TRUE(payment.startsWith(QString::fromUtf8("\xC2\xA3"))) << payment.toStdString();
    const auto after = planner->ComparisonShown();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], QStringList({"Payment", payment, payment}));
    bool sawInterest = false;
    for (const QStringList& line : after) {
        if (line[0] == "Total interest") {
            sawInterest = true;
            EXPECT_EQ(line[1], CoreText(MoneyText(agreed.totalInterest, "pound")));
            EXPECT_TRUE(line[1].contains(',')) << "thousands separator";
        }
    }
    EXPECT_TRUE(sawInterest);

    ScheduleTableModel* model = planner->ScheduleModel();
    EXPECT_EQ(model->data(model->index(0, ScheduleTableModel::PaymentColumn)).toString(),
              CoreText(GroupedAmount(agreed.rows[0].payment)));
    EXPECT_EQ(model->data(model->index(0, ScheduleTableModel::RateColumn)).toString(), "6.5%");
    EXPECT_EQ(model->headerData(ScheduleTableModel::BalanceColumn, Qt::Horizontal).toString(),
              QString::fromUtf8("Balance (\xC2\xA3)"));
}

TEST_F(PlannerTest, AnUnreadableInputIsNamedQuietlyAndTheLastFiguresStay) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const auto shown = planner->ComparisonShown();

    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* problem;
    };
    QLineEdit* price = Edit(planner->TermsPanel(), IDC_SALE_PRICE);
    QLineEdit* years = Edit(planner->TermsPanel(), IDC_YEARS);
    auto* overpayment = Input<QLineEdit>(planner, "overpayment");
    QTableWidget* lumps = planner->WhatIfPanel()->LumpSums();
    const Case cases[] = {
        {"price", [&] { price->setText("x"); }, [&] { price->setText("150000"); },
         "Sale Price of Home: Please enter a number."},
        {"years", [&] { years->setText("-"); }, [&] { years->setText("20"); },
         "Length of mortgage, years: Please enter a positive integer."},
        {"no years", [&] { years->setText("0"); }, [&] { years->setText("20"); },
         "Length of mortgage, years: Please enter a length of at least 1 year."},
        {"overpayment", [&] { overpayment->setText("lots"); }, [&] { overpayment->setText(""); },
         "Regular overpayment: Please enter a number."},
        {"lump sum amount",
         [&] {
             planner->WhatIfPanel()->AddLumpSum();
             lumps->item(0, 1)->setText("?");
         },
         [&] {
             lumps->setRowCount(0);
             planner->WhatIfPanel()->Edited();
         },
         "Lump sums, row 1, Amount: Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(); // no message box may open: the guard fails the test on one
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(planner->InputProblem(), QString::fromLatin1(c.problem));
        EXPECT_TRUE(planner->NotesShown().contains(QString::fromLatin1(c.problem)));
        EXPECT_EQ(planner->ComparisonShown(), shown);
        c.mend();
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_TRUE(planner->InputProblem().isEmpty());
        EXPECT_TRUE(planner->NotesShown().isEmpty());
    }
}

TEST_F(PlannerTest, EveryWhatIfInputReachesThePlanComputation) {
    Show(&m_window.m_pageLoan);
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const PlannerExtras& untouched = planner->ResultInputs().extras;
    EXPECT_EQ(untouched.overpayment, 0.0);
    EXPECT_EQ(untouched.overpaymentFrom, 1);
    EXPECT_FALSE(untouched.overpaymentTo.has_value());
    EXPECT_TRUE(untouched.lumpSums.empty());
    EXPECT_TRUE(untouched.rateChanges.empty());
    EXPECT_EQ(untouched.interestOnly, 0.0);
    EXPECT_EQ(untouched.mode, PlannerOverpaymentMode::ShortenTerm);
    EXPECT_FALSE(untouched.wholePennies);
    EXPECT_FALSE(untouched.allowancePercent.has_value());

    Input<QLineEdit>(planner, "overpayment")->setText("200");
    Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
    Input<QSpinBox>(planner, "overpaymentTo")->setValue(60);
    PlannerWhatIfPanel* whatIf = planner->WhatIfPanel();
    whatIf->AddLumpSum(); // period 12 proposed, the end of the first year
    whatIf->AddLumpSum(); // a year later
    whatIf->LumpSums()->item(1, 1)->setText("5000");
    whatIf->AddRateChange(); // after a two-year fix, at the loan's rate
    whatIf->RateChanges()->item(0, 1)->setText("7.5");
    Input<QLineEdit>(planner, "interestOnly")->setText("1e4");
    Input<QRadioButton>(planner, "lowerPayment")->setChecked(true);
    Input<QCheckBox>(planner, "wholePennies")->setChecked(true);
    Input<QLineEdit>(planner, "allowance")->setText("10");
    ASSERT_TRUE(WaitForResult(planner));

    EXPECT_EQ(planner->ResultInputs().terms.amount, 250000.0);
    const PlannerExtras& inputs = planner->ResultInputs().extras;
    EXPECT_EQ(inputs.overpayment, 200.0);
    EXPECT_EQ(inputs.overpaymentFrom, 13);
    EXPECT_EQ(inputs.overpaymentTo, std::optional<std::int32_t>(60));
    ASSERT_EQ(inputs.lumpSums.size(), 2u);
    EXPECT_EQ(inputs.lumpSums[0].period, 12);
    EXPECT_EQ(inputs.lumpSums[0].amount, 1000.0);
    EXPECT_EQ(inputs.lumpSums[1].period, 24);
    EXPECT_EQ(inputs.lumpSums[1].amount, 5000.0);
    ASSERT_EQ(inputs.rateChanges.size(), 1u);
    EXPECT_EQ(inputs.rateChanges[0].period, 25);
    EXPECT_EQ(inputs.rateChanges[0].annualRate, 7.5);
    EXPECT_EQ(inputs.interestOnly, 10000.0);
    EXPECT_EQ(inputs.mode, PlannerOverpaymentMode::LowerPayment);
    EXPECT_TRUE(inputs.wholePennies);
    EXPECT_EQ(inputs.allowancePercent, std::optional<double>(10.0));

    // Removing the selected lump sum leaves the other.
    whatIf->LumpSums()->setCurrentCell(
        0, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    whatIf->RemoveLumpSums();
    ASSERT_TRUE(WaitForResult(planner));
    ASSERT_EQ(planner->ResultInputs().extras.lumpSums.size(), 1u);
    EXPECT_EQ(planner->ResultInputs().extras.lumpSums[0].amount, 5000.0);
}

TEST_F(PlannerTest, TheChartHasThePlansBalancePointsAndTheAgreedOnes) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_PERIODICITY)->setCurrentText("Weekly");
    Type(&m_window.m_pageLoan, IDC_YEARS, "40");
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const PlannerResult& result = *planner->Result();
    ASSERT_EQ(result.Plan().rows.size(), 2080u);

    const struct {
        const char* name;
        QLineSeries* series;
        const LoanPlan* plan;
    } lines[] = {
        {"plan", planner->Chart()->PlanSeries(), &result.Plan()},
        {"without overpaying", planner->Chart()->ComparisonSeries(), &result.Comparison()}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const QList<QPointF> points = line.series->points();
        ASSERT_EQ(points.size(), static_cast<qsizetype>(line.plan->rows.size() + 1));
        EXPECT_EQ(points[0], QPointF(0.0, line.plan->amountFinanced));
        for (std::size_t i = 0; i < line.plan->rows.size(); ++i) {
            const PlanRow& row = line.plan->rows[i];
            ASSERT_EQ(points[static_cast<qsizetype>(i) + 1],
                      QPointF(row.period / 52.0, row.balance))
                << i;
        }
    }
    EXPECT_EQ(planner->Chart()->PlanSeries()->name(), "This plan");
    EXPECT_EQ(planner->Chart()->ComparisonSeries()->name(), "Without overpaying");
    EXPECT_EQ(planner->Chart()->YearsAxis()->max(), 40.0);
    EXPECT_GE(planner->Chart()->BalanceAxis()->max(), 250000.0);
}

TEST_F(PlannerTest, TheScheduleSetsYearTotalsApart) {
    Show(&m_window.m_pageLoan);
    Type(&m_window.m_pageLoan, IDC_YEARS, "2");
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const LoanPlan& plan = planner->Result()->Plan();
    ScheduleTableModel* model = planner->ScheduleModel();
    ASSERT_EQ(model->rowCount(), 24 + 2);

    double firstYearInterest = 0.0;
    for (int i = 0; i < 12; ++i) {
        firstYearInterest += plan.rows[static_cast<std::size_t>(i)].interest;
    }
    const auto cell = [model](int row, int column, int role = Qt::DisplayRole) {
        return model->data(model->index(row, column), role);
    };
    for (int row : {12, 25}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(cell(row, 0, ScheduleTableModel::YearTotalRole).toBool());
        EXPECT_EQ(cell(row, ScheduleTableModel::PeriodColumn).toString(), "Total");
        EXPECT_TRUE(cell(row, 0, Qt::FontRole).value<QFont>().bold());
        EXPECT_TRUE(cell(row, 0, Qt::BackgroundRole).isValid());
    }
    EXPECT_EQ(cell(12, ScheduleTableModel::YearColumn).toInt(), 1);
    EXPECT_EQ(cell(12, ScheduleTableModel::InterestColumn).toString(),
              CoreText(GroupedAmount(firstYearInterest)));
    EXPECT_EQ(cell(12, ScheduleTableModel::BalanceColumn).toString(),
              CoreText(GroupedAmount(plan.rows[11].balance)));
    EXPECT_EQ(cell(13, ScheduleTableModel::PeriodColumn).toInt(), 13);
    EXPECT_EQ(cell(13, ScheduleTableModel::YearColumn).toInt(), 2);
    EXPECT_FALSE(cell(13, 0, ScheduleTableModel::YearTotalRole).toBool());
    EXPECT_FALSE(cell(13, 0, Qt::FontRole).isValid());
    EXPECT_EQ(cell(25, ScheduleTableModel::YearColumn).toInt(), 2);
}

// --- One truth: the window says what the command line says ---

// The comparison of a plan's text summary: the lines of "This plan:" beside
// those of "Without overpaying:", then the lines about what is saved.
std::vector<QStringList> SummaryComparison(const std::string& summary) {
    std::vector<QStringList> lines;
    QString section;
    std::size_t withoutAt = 0;
    for (const QString& line : QString::fromStdString(summary).split('\n')) {
        if (line == "This plan:" || line == "Without overpaying:") {
            section = line;
            withoutAt = 0;
            continue;
        }
        const qsizetype colon = line.indexOf(": ");
        if (line.isEmpty() || colon < 0) {
            if (line.isEmpty() && section == "Without overpaying:") {
                section = "after";
            }
            continue;
        }
        const bool indented = line.startsWith("  ");
        const QString label = line.mid(indented ? 2 : 0, colon - (indented ? 2 : 0));
        const QString value = line.mid(colon + 2);
        if (section == "This plan:" && indented) {
            lines.push_back({label, value, QString()});
        } else if (section == "Without overpaying:" && indented && withoutAt < lines.size()) {
            EXPECT_EQ(lines[withoutAt][0], label);
            lines[withoutAt++][2] = value;
        } else if (section == "after" && !indented &&
                   (label == "Interest saved" || label == "Time saved")) {
            lines.push_back({label, value, QString()});
        }
    }
    return lines;
}

// For a table of plans the window's comparison is, figure for figure, the
// command line's text summary of the same loan and what-if inputs.
TEST_F(PlannerTest, TheComparisonIsTheCommandLinesSummary) {
    struct Case {
        const char* name;
        bool loanPage;
        std::function<void(PlannerWindow*)> enter;
        const char* arguments;
        std::size_t lines = 7; // and "Repaid by" with a start date
    };
    const Case cases[] = {
        {"the borrower of the example", true,
         [this](PlannerWindow* planner) {
             Edit(planner->TermsPanel(), IDC_LOAN_AMOUNT)->setText("200000");
             Edit(planner->TermsPanel(), IDC_YEARS)->setText("25");
             Edit(planner->TermsPanel(), IDC_RATE)->setText("4.5");
             Input<QLineEdit>(planner, "overpayment")->setText("200");
             planner->WhatIfPanel()->AddLumpSum();
             planner->WhatIfPanel()->LumpSums()->item(0, 0)->setText("24");
             planner->WhatIfPanel()->LumpSums()->item(0, 1)->setText("10000");
             planner->WhatIfPanel()->AddRateChange(); // period 25
             planner->WhatIfPanel()->RateChanges()->item(0, 1)->setText("6");
         },
         "--amount 200000 --years 25 --rate 4.5 --currency pound --overpay 200 --lump 24:10000 "
         "--rate-from 25:6"},
        {"a rate rise alone", true,
         [this](PlannerWindow* planner) {
             planner->WhatIfPanel()->AddRateChange();
             planner->WhatIfPanel()->RateChanges()->item(0, 1)->setText("9.5");
         },
         "--currency pound --rate-from 25:9.5"},
        {"weekly, whole pennies, allowance", true,
         [this](PlannerWindow* planner) {
             List(planner->TermsPanel(), IDC_PERIODICITY)->setCurrentText("Weekly");
             Input<QLineEdit>(planner, "overpayment")->setText("37.5");
             Input<QCheckBox>(planner, "wholePennies")->setChecked(true);
             Input<QLineEdit>(planner, "allowance")->setText("1");
         },
         "--currency pound --periodicity Weekly --overpay 37.5 --pennies --allowance 1"},
        {"mortgage, interest-only part, lower payment", false,
         [this](PlannerWindow* planner) {
             Input<QLineEdit>(planner, "interestOnly")->setText("40000");
             Input<QLineEdit>(planner, "overpayment")->setText("100");
             Input<QRadioButton>(planner, "lowerPayment")->setChecked(true);
         },
         "--price 150000 --down 15 --years 20 --rate 5 --currency pound --interest-only 40000 "
         "--overpay 100 --lower-payment"},
        {"dated, interest by the day, periods given as dates", true,
         [this](PlannerWindow* planner) {
             Edit(planner->TermsPanel(), IDC_LOAN_AMOUNT)->setText("100000");
             Edit(planner->TermsPanel(), IDC_YEARS)->setText("25");
             Edit(planner->TermsPanel(), IDC_RATE)->setText("5");
             Input<QLineEdit>(planner, "startDate")->setText("2027-12-31");
             Input<QComboBox>(planner, "interestBasis")->setCurrentText("Daily, actual/365");
             Input<QComboBox>(planner, "allowanceYear")->setCurrentText("Calendar years");
             Input<QLineEdit>(planner, "overpayment")->setText("100");
             Input<QLineEdit>(planner, "allowance")->setText("1");
             planner->WhatIfPanel()->AddLumpSum();
             planner->WhatIfPanel()->LumpSums()->item(0, 0)->setText("2029-06");
             planner->WhatIfPanel()->LumpSums()->item(0, 1)->setText("5000");
             planner->WhatIfPanel()->AddRateChange();
             planner->WhatIfPanel()->RateChanges()->item(0, 0)->setText("2030-01-15");
             planner->WhatIfPanel()->RateChanges()->item(0, 1)->setText("6.5");
         },
         "--amount 100000 --years 25 --rate 5 --currency pound --start 2027-12-31 --interest daily "
         "--allowance-year calendar --overpay 100 --allowance 1 --lump 2029-06:5000 "
         "--rate-from 2030-01-15:6.5",
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCalculatorDlg window;
        window.OpenWithoutWaiting();
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&window.m_pageLoan) : &window.m_pageMortgage;
        window.m_sheet->setCurrentWidget(page);
        List(page, IDC_CURRENCY)->setCurrentText("pound");
        window.OnToolsPlanner();
        PlannerWindow* planner = window.m_pPlanner;
        ASSERT_NE(planner, nullptr);
        c.enter(planner);
        ASSERT_TRUE(WaitForResult(planner));
        ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();

        const ShellRun run =
            RunShell(std::string(QUILLFEN_REPORT_PROGRAM) + " plan " + c.arguments);
        ASSERT_EQ(run.status, 0);
        const std::vector<QStringList> expected = SummaryComparison(run.out);
        ASSERT_EQ(expected.size(), c.lines) << run.out;
        EXPECT_EQ(planner->ComparisonShown(), expected) << run.out;
        // The allowance's years above it, as the summary lists them.
        for (const QString& note : planner->NotesShown().split('\n', Qt::SkipEmptyParts)) {
            EXPECT_NE(run.out.find(note.toStdString()), std::string::npos) << note.toStdString();
        }
    }
}

// A refused input keeps the last good figures on screen, in their currency,
// and names the input above the chart.
TEST_F(PlannerTest, ARefusedInputKeepsTheLastFiguresInTheirCurrency) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_CURRENCY)->setCurrentText("pound");
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const auto shown = planner->ComparisonShown();
    const QList<QPointF> line = planner->Chart()->PlanSeries()->points();
    ScheduleTableModel* model = planner->ScheduleModel();
    const QString header =
        model->headerData(ScheduleTableModel::BalanceColumn, Qt::Horizontal).toString();
    ASSERT_EQ(header, QString::fromUtf8("Balance (\xC2\xA3)"));

    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* problem;
    } cases[] = {
        {"a lump sum after the term",
         [&] {
             planner->WhatIfPanel()->AddLumpSum();
             planner->WhatIfPanel()->LumpSums()->item(0, 0)->setText("400");
         },
         "Lump sum 1: period 400 is outside the term (periods 1 to 180)"},
        {"interest-only part above the loan",
         [&] { Input<QLineEdit>(planner, "interestOnly")->setText("300000"); },
         "Interest-only part: is more than the sum financed (250000.00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(planner->InputProblem(), QString::fromLatin1(c.problem));
        EXPECT_TRUE(planner->NotesShown().startsWith(QString::fromLatin1(c.problem)));
        EXPECT_EQ(planner->ComparisonShown(), shown);
        EXPECT_EQ(planner->Chart()->PlanSeries()->points(), line);
        EXPECT_EQ(model->headerData(ScheduleTableModel::BalanceColumn, Qt::Horizontal).toString(),
                  header);
        EXPECT_EQ(model->rowCount(), 180 + 15);
        planner->WhatIfPanel()->LumpSums()->setRowCount(0);
        Input<QLineEdit>(planner, "interestOnly")->setText("");
        emit planner->WhatIfPanel()->Edited();
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_TRUE(planner->InputProblem().isEmpty());
    }
}

// A number typed digit by digit is read once, when typing pauses: "150"
// into "To period" never shows the refusal of period 5 or of period 1
// before "From period" 13.
TEST_F(PlannerTest, TypingIsReadWhenItPauses) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    Input<QLineEdit>(planner, "overpayment")->setText("100");
    Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
    ASSERT_TRUE(WaitForResult(planner));
    int computed = 0;
    QStringList problems;
    QObject::connect(planner, &PlannerWindow::ResultShown, planner, [&] {
        ++computed;
        if (!planner->InputProblem().isEmpty()) {
            problems.append(planner->InputProblem());
        }
    });
    auto* to = Input<QSpinBox>(planner, "overpaymentTo");
    to->setFocus();
    to->selectAll();
    QTest::keyClicks(to, "150", Qt::NoModifier, 30); // 30 ms between keys
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
    EXPECT_EQ(planner->ResultInputs().extras.overpaymentTo, std::optional<std::int32_t>(150));

    // Leaving the field reads it at once.
    Input<QLineEdit>(planner, "overpayment")->setFocus();
    Input<QLineEdit>(planner, "overpayment")->setText("250");
    EXPECT_TRUE(planner->IsBusy());
    to->setFocus(); // the amount's field is left
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_EQ(planner->ResultInputs().extras.overpayment, 250.0);
}

// The years axis ends at the longer term on a tick, the same however the
// length was reached.
TEST_F(PlannerTest, TheYearsAxisFollowsTheLongerTermAlike) {
    PlannerWindow* planner = OpenPlanner(); // 20 years
    ASSERT_NE(planner, nullptr);
    QValueAxis* axis = planner->Chart()->YearsAxis();
    QLineEdit* years = Edit(planner->TermsPanel(), IDC_YEARS);
    const struct {
        const char* years;
        double end;
        double step;
    } steps[] = {{"25", 25, 5}, {"30", 30, 5}, {"25", 25, 5},
                 {"7", 7, 1},   {"30", 30, 5}, {"12", 12, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.years);
        years->setText(step.years);
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(axis->min(), 0.0);
        EXPECT_EQ(axis->max(), step.end);
        EXPECT_EQ(axis->tickInterval(), step.step);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
    }
}

// The years axis lays its ticks out as soon as its range or its step
// changes: a long term must never be laid out at the step of a short one
// (one tick a year over thousands of years, each a few items of the chart).
TEST_F(PlannerTest, ALongTermIsNeverLaidOutAtAShortTermsStep) {
    PlannerWindow* planner = OpenPlanner(); // 20 years, a tick every 2
    ASSERT_NE(planner, nullptr);
    BalanceChartView* chart = planner->Chart();
    QValueAxis* axis = chart->YearsAxis();
    const qsizetype items = chart->scene()->items().size();
    for (const double years : {2000.0, 20.0, 3000.0, 7.0}) {
        SCOPED_TRACE(years);
        qsizetype most = 0;
        const QMetaObject::Connection watch =
            QObject::connect(axis, &QValueAxis::rangeChanged,
                             [&] { most = std::max(most, chart->scene()->items().size()); });
        ShowYearsAcross(axis, years, 500);
        QObject::disconnect(watch);
        most = std::max(most, chart->scene()->items().size());
        EXPECT_LE(most, items + 40);
        EXPECT_LE((axis->max() - axis->min()) / axis->tickInterval(), 10.0);
    }
}

// Typing into the schedule moves to no row: a search by typed text would
// read every row's text (millions, for a long loan). The keys that move
// still move.
TEST_F(PlannerTest, TypingIntoTheScheduleMovesToNoRow) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    QTableView* schedule = planner->ScheduleView();
    schedule->setFocus();
    schedule->setCurrentIndex(schedule->model()->index(0, 0));
    QTest::keyClicks(schedule, "12"); // period 12, for a search
    EXPECT_EQ(schedule->currentIndex().row(), 0);
    QTest::keyClick(schedule, Qt::Key_Down);
    EXPECT_EQ(schedule->currentIndex().row(), 1);
    QTest::keyClick(schedule, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(schedule->currentIndex().row(), schedule->model()->rowCount() - 1);
}

// The years whose overpayments exceed the allowance are listed in the window
// with what was overpaid and allowed, among the years asked for.
TEST_F(PlannerTest, AllowanceExcessesAreListedWithTheirFigures) {
    Show(&m_window.m_pageLoan);
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    Input<QLineEdit>(planner, "overpayment")->setText("3000"); // 36,000 a year
    Input<QLineEdit>(planner, "allowance")->setText("10");
    ASSERT_TRUE(WaitForResult(planner));
    const RepaymentPlan& all = planner->Result()->planned;
    ASSERT_GE(all.allowanceExcesses.size(), 3u);
    EXPECT_EQ(all.allowanceExcesses[0].allowance, 25000.0);
    EXPECT_TRUE(planner->NotesShown().contains("Year 1: overpaid $36,000.00, allowance $25,000.00"))
        << planner->NotesShown().toStdString();

    Input<QLineEdit>(planner, "allowanceYears")->setText("2");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_EQ(planner->ResultInputs().extras.allowanceYears, std::optional<std::int32_t>(2));
    const QString notes = planner->NotesShown();
    EXPECT_TRUE(notes.contains("checked over years 1 to 2:")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("Year 2: ")) << notes.toStdString();
    EXPECT_FALSE(notes.contains("Year 3: ")) << notes.toStdString();

    Input<QLineEdit>(planner, "allowanceYears")->setText("some");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_EQ(planner->InputProblem(), "Allowance for the first years: Please enter an integer.");
}

// --- Accessible names ---

TEST_F(PlannerTest, EveryInputIsNamedByItsLabel) {
    for (bool loanPage : {false, true}) {
        SCOPED_TRACE(loanPage ? "loan" : "mortgage");
        CCalculatorDlg window;
        window.OpenWithoutWaiting();
        if (loanPage) {
            window.m_sheet->setCurrentWidget(&window.m_pageLoan);
        }
        window.OnToolsPlanner();
        PlannerWindow* planner = window.m_pPlanner;
        ASSERT_NE(planner, nullptr);
        std::vector<std::pair<const char*, const char*>> expected = {
            {"years", loanPage ? "Length of loan, years" : "Length of mortgage, years"},
            {"rate", loanPage ? "Annual interest rate, %" : "Interest rate, %"},
            {"currency", "Currency"},
            {"regularPayment", "Regular payment"},
            {"overpayment", "Regular overpayment"},
            {"overpaymentFrom", "From period"},
            {"overpaymentTo", "To period"},
            {"lumpSums", "Lump sums"},
            {"rateChanges", "Rate changes"},
            {"interestOnly", "Interest-only part"},
            {"shortenTerm", "Shorten the term"},
            {"lowerPayment", "Lower the payment"},
            {"wholePennies", "Whole pennies"},
            {"allowance", "Overpayment allowance, % a year"},
            {"allowanceYear", "Count years"},
            {"startDate", "Start date"},
            {"interestBasis", "Interest"},
            {"interestRounding", "Rounding"},
            {"lumpSumsAdd", "Add lump sum"},
            {"lumpSumsRemove", "Remove lump sum"},
            {"rateChangesAdd", "Add rate change"},
            {"rateChangesRemove", "Remove rate change"},
            {"goal", "Find"},
            {"goalLumpPeriod", "In period"},
            {"goalByPeriod", "Repaid by period"},
            {"goalPayment", "Payment"},
            {"goalInterestToSave", "Interest to save"},
            {"goalApply", "Apply"},
        };
        if (loanPage) {
            expected.push_back({"loanAmount", "Loan amount"});
            expected.push_back({"periodicity", "Pay periodicity"});
        } else {
            expected.push_back({"salePrice", "Sale Price of Home"});
            expected.push_back({"percentDown", "Percentage Down, %"});
        }
        for (const auto& [name, spoken] : expected) {
            SCOPED_TRACE(name);
            QWidget* input = planner->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(input, nullptr);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
            ASSERT_NE(accessible, nullptr);
            // Every input, a drop-down list too, is named by its label; it is
            // also labelled by it through the "labelled by" relation.
            EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(spoken));
            // (A table's name is all it says; buttons are named by their text.)
            const bool hasLabel = qobject_cast<QAbstractButton*>(input) == nullptr &&
                                  qobject_cast<QTableWidget*>(input) == nullptr;
            if (hasLabel) {
                EXPECT_EQ(input->accessibleName(), QString::fromLatin1(spoken));
                const auto labels = accessible->relations(QAccessible::Label);
                ASSERT_EQ(labels.size(), 1);
                EXPECT_EQ(labels.front().first->text(QAccessible::Name),
                          QString::fromLatin1(spoken) + ":");
            }
        }
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(planner->ScheduleView())
                         ->text(QAccessible::Name)
                         .isEmpty());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(planner->Chart())
                         ->text(QAccessible::Name)
                         .isEmpty());
    }
}

// The inputs follow one another by Tab as they stand on screen: the loan's
// start date and interest after its terms, the tables in their place among the
// what-if inputs, how allowance years are counted after the allowance.
TEST_F(PlannerTest, TheInputsAreReachedByKeyboardInScreenOrder) {
    Show(&m_window.m_pageLoan);
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    planner->activateWindow();
    Input<QLineEdit>(planner, "loanAmount")->setFocus();
    const QStringList expected = {
        "loanAmount",        "years",           "rate",          "periodicity",
        "currency",          "startDate",       "interestBasis", "regularPayment",
        "overpayment",       "overpaymentFrom", "overpaymentTo", "lumpSums",
        "lumpSumsAdd",       "lumpSumsRemove",  "rateChanges",   "rateChangesAdd",
        "rateChangesRemove", "interestOnly",    "shortenTerm",   "wholePennies",
        "allowance",         "allowanceYears",  "allowanceYear", "goal"};
    QStringList reached;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A spin box takes the keys in its own line edit.
        QWidget* input =
            qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) ? focus->parentWidget() : focus;
        reached.append(input->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(reached, expected);
}

// --- The regular payment and the goal ---

// Money as the window writes it, "£1,234.56" anywhere in text: the first
// such figure, or NaN when there is none.
double FirstMoney(const QString& text) {
    static const QRegularExpression money(QString::fromUtf8("\xC2\xA3(-?[0-9,]+\\.[0-9]{2})"));
    const QRegularExpressionMatch match = money.match(text);
    return match.hasMatch() ? match.captured(1).remove(',').toDouble() : std::nan("");
}

// "17 years 11 months" in months.
int MonthsOf(const QString& span) {
    int months = 0;
    static const QRegularExpression part("(\\d+) (year|month)s?");
    for (const QRegularExpressionMatch& match : part.globalMatch(span)) {
        months += match.captured(1).toInt() * (match.captured(2) == "year" ? 12 : 1);
    }
    return months;
}

// The level payment of a loan over n periods at the rate r a period, and
// what a payment repays over them: the closed forms, worked out here rather
// than asked of the plan engine.
constexpr double kMonthlyRate = 0.045 / 12.0; // 4.5 % a year, monthly

// The planner opened on a loan of £200,000 over 25 years at 4.5 %, monthly,
// or on the default mortgage in pounds.
class PlannerGoalTest : public PlannerTest {
protected:
    PlannerWindow* OpenOn(bool mortgage) {
        QWidget* page =
            mortgage ? static_cast<QWidget*>(&m_window.m_pageMortgage) : &m_window.m_pageLoan;
        Show(page);
        List(page, IDC_CURRENCY)->setCurrentText("pound");
        if (!mortgage) {
            Type(page, IDC_LOAN_AMOUNT, "200000");
            Type(page, IDC_YEARS, "25");
            Type(page, IDC_RATE, "4.5");
            List(page, IDC_PERIODICITY)->setCurrentText("Monthly");
        }
        PlannerWindow* planner = OpenPlanner();
        if (planner != nullptr) {
            planner->activateWindow();
        }
        return planner;
    }

    // Closes the planner and forgets what it held, for the next case to
    // open on the page's loan alone.
    static void CloseAndForget(PlannerWindow* planner) {
        planner->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgetPlannerInputs();
    }

    static PlannerGoalPanel* Goal(PlannerWindow* planner) { return planner->GoalPanel(); }

    static QLabel* LabelOf(const QWidget* field) {
        for (QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == field) {
                return label;
            }
        }
        return nullptr;
    }

    // Chooses a goal as the user does, by its entry in the list.
    static void Choose(PlannerWindow* planner, const char* entry) {
        QComboBox* goals = Goal(planner)->Unknown();
        const int index = goals->findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << entry;
        goals->setCurrentIndex(index);
    }

    // Types text into a field, replacing what it held, and leaves it.
    static void TypeInto(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        emit field->editingFinished();
    }

    static QString Shown(PlannerWindow* planner, const QString& label, int column = 1) {
        for (const QStringList& line : planner->ComparisonShown()) {
            if (line[0] == label) {
                return line[column];
            }
        }
        ADD_FAILURE() << "no line " << label.toStdString();
        return {};
    }

    static QString Answer(PlannerWindow* planner) {
        QLabel* answer = Goal(planner)->Answer();
        return answer->isHidden() ? QString() : answer->text();
    }

    static bool CanApply(PlannerWindow* planner) {
        QPushButton* apply = Goal(planner)->ApplyButton();
        return apply->isVisible() && apply->isEnabled();
    }

    // Presses Apply and waits for the plan of the inputs it changed.
    static void Apply(PlannerWindow* planner) {
        QTest::mouseClick(Goal(planner)->ApplyButton(), Qt::LeftButton);
        ASSERT_TRUE(WaitForResult(planner));
        ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    }
};

TEST_F(PlannerGoalTest, ARegularPaymentReplacesTheLevelPayment) {
    PlannerWindow* planner = OpenOn(false);
    ASSERT_NE(planner, nullptr);
    EXPECT_FALSE(planner->ResultInputs().extras.regularPayment.has_value());
    const int levelMonths = MonthsOf(Shown(planner, "Time to repay"));
    ASSERT_EQ(levelMonths, 300);

    auto* payment = Input<QLineEdit>(planner, "regularPayment");
    EXPECT_EQ(payment->placeholderText(),
              Input<QLineEdit>(planner, "overpayment")->placeholderText());
    TypeInto(payment, "1300");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_EQ(planner->ResultInputs().extras.regularPayment, std::optional<double>(1300.0));
    EXPECT_EQ(Shown(planner, "Payment"), QString::fromUtf8("\xC2\xA3"
                                                           "1,300.00"));
    // Paid £1,300 a month, the loan is repaid after NPER months, not 300.
    const double months =
        -std::log(1.0 - kMonthlyRate * 200000.0 / 1300.0) / std::log(1.0 + kMonthlyRate);
    EXPECT_EQ(MonthsOf(Shown(planner, "Time to repay")), static_cast<int>(std::ceil(months)));

    // Refused and unreadable, it is named as the other amounts are.
    const struct {
        const char* typed;
        const char* problem;
    } bad[] = {{"0", "Payment: must be more than 0"},
               {"lots", "Regular payment: Please enter a number."}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.typed);
        TypeInto(payment, c.typed);
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(planner->InputProblem(), QString::fromLatin1(c.problem));
    }
    TypeInto(payment, "");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_TRUE(planner->InputProblem().isEmpty());
    EXPECT_FALSE(planner->ResultInputs().extras.regularPayment.has_value());
    EXPECT_EQ(MonthsOf(Shown(planner, "Time to repay")), levelMonths);
}

// Each goal, its target typed, is answered beside it; Apply puts the answer
// into the plan's inputs, and the plan computed from them meets the goal.
TEST_F(PlannerGoalTest, EachGoalIsAnsweredAndApplyMeetsIt) {
    const double levelPayment = LevelPayment(200000.0, 300, kMonthlyRate);
    struct Case {
        const char* entry;
        bool mortgage;
        std::vector<std::pair<const char*, const char*>> targets;
        const char* begins;
        // The answer's money worked out here, when it is cheap, and how near it must be.
        double expected;
        double within;
        std::function<void(PlannerWindow*, double answer)> met;
    };
    const Case cases[] = {
        {"Overpayment to be repaid by period",
         false,
         {{"goalByPeriod", "216"}},
         "Overpay \xC2\xA3",
         // Paying the level payment of 216 months repays in 216 months.
         LevelPayment(200000.0, 216, kMonthlyRate) - levelPayment,
         0.01,
         [this](PlannerWindow* planner, double answer) {
             EXPECT_EQ(Input<QLineEdit>(planner, "overpayment")->text().toDouble(), answer);
             EXPECT_LE(MonthsOf(Shown(planner, "Time to repay")), 18 * 12);
         }},
        {"Lump sum to be repaid by period",
         false,
         {{"goalLumpPeriod", "24"}, {"goalByPeriod", "216"}},
         "Pay a lump sum of \xC2\xA3",
         // The balance after 24 payments, less what 192 more repay.
         200000.0 * std::pow(1.0 + kMonthlyRate, 24) -
             levelPayment * (std::pow(1.0 + kMonthlyRate, 24) - 1.0) / kMonthlyRate -
             PresentValue(levelPayment, 192, kMonthlyRate),
         0.01,
         [this](PlannerWindow* planner, double answer) {
             QTableWidget* lumps = planner->WhatIfPanel()->LumpSums();
             ASSERT_EQ(lumps->rowCount(), 1);
             EXPECT_EQ(lumps->item(0, 0)->text(), "24");
             EXPECT_EQ(lumps->item(0, 1)->text().toDouble(), answer);
             EXPECT_LE(MonthsOf(Shown(planner, "Time to repay")), 216);
         }},
        {"Term at a payment",
         false,
         {{"goalPayment", "1300"}},
         "Repay in ",
         std::nan(""),
         0.0,
         [this](PlannerWindow* planner, double) {
             const int months = static_cast<int>(std::ceil(
                 -std::log(1.0 - kMonthlyRate * 200000.0 / 1300.0) / std::log(1.0 + kMonthlyRate)));
             EXPECT_EQ(Input<QLineEdit>(planner, "regularPayment")->text(), "1300");
             EXPECT_EQ(Edit(planner->TermsPanel(), IDC_YEARS)->text(),
                       QString::number((months + 11) / 12));
             EXPECT_EQ(Shown(planner, "Payment"), QString::fromUtf8("\xC2\xA3"
                                                                    "1,300.00"));
             EXPECT_EQ(MonthsOf(Shown(planner, "Time to repay")), months);
         }},
        {"Amount at a payment",
         false,
         {{"goalPayment", "1000"}},
         "Borrow up to \xC2\xA3",
         PresentValue(1000.0, 300, kMonthlyRate),
         0.01,
         [this](PlannerWindow* planner, double answer) {
             EXPECT_EQ(Edit(planner->TermsPanel(), IDC_LOAN_AMOUNT)->text().toDouble(), answer);
             EXPECT_EQ(Shown(planner, "Payment"), QString::fromUtf8("\xC2\xA3"
                                                                    "1,000.00"));
             EXPECT_LE(planner->Result()->Plan().payment, 1000.0);
         }},
        // The default mortgage: 15 % down, 20 years at 5 %.
        {"Price at a payment",
         true,
         {{"goalPayment", "1000"}},
         "Price up to \xC2\xA3",
         PresentValue(1000.0, 240, 0.05 / 12.0) / 0.85,
         0.02,
         [this](PlannerWindow* planner, double answer) {
             EXPECT_EQ(Edit(planner->TermsPanel(), IDC_SALE_PRICE)->text().toDouble(), answer);
             EXPECT_LE(planner->Result()->Plan().payment, 1000.0);
         }},
        {"Rate for a payment",
         false,
         {{"goalPayment", "1250"}},
         "Rate ",
         std::nan(""),
         0.0,
         [this](PlannerWindow* planner, double) {
             // The rate as found, to 0.0001 %: the lowest whose level payment is £1,250.
             const QString typed = Edit(planner->TermsPanel(), IDC_RATE)->text();
             EXPECT_LE(typed.size() - typed.indexOf('.') - 1, 4) << typed.toStdString();
             const double rate = typed.toDouble();
             EXPECT_GE(LevelPayment(200000.0, 300, rate / 1200.0), 1250.0);
             EXPECT_LT(LevelPayment(200000.0, 300, (rate - 0.0001) / 1200.0), 1250.0);
             // A rate step changes the payment by about a penny: the nearest above.
             const double payment = FirstMoney(Shown(planner, "Payment"));
             EXPECT_GE(payment, 1250.0);
             EXPECT_LE(payment, 1250.02);
         }},
        {"Overpayment to save interest",
         false,
         {{"goalInterestToSave", "20000"}},
         "Overpay \xC2\xA3",
         std::nan(""),
         0.0,
         [this](PlannerWindow* planner, double answer) {
             EXPECT_EQ(Input<QLineEdit>(planner, "overpayment")->text().toDouble(), answer);
             EXPECT_GE(FirstMoney(Shown(planner, "Interest saved")), 20000.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        PlannerWindow* planner = OpenOn(c.mortgage);
        ASSERT_NE(planner, nullptr);
        Choose(planner, c.entry);
        for (const auto& [name, text] : c.targets) {
            TypeInto(Input<QLineEdit>(planner, name), QString::fromLatin1(text));
        }
        ASSERT_TRUE(WaitForResult(planner));
        const QString answer = Answer(planner);
        EXPECT_TRUE(answer.startsWith(QString::fromUtf8(c.begins))) << answer.toStdString();
        EXPECT_TRUE(CanApply(planner));
        const double money = FirstMoney(answer);
        if (!std::isnan(c.expected)) {
            EXPECT_NEAR(money, c.expected, c.within) << answer.toStdString();
        }
        Apply(planner);
        c.met(planner, money);
        // The goal asked again of the plan with its answer: the same answer.
        EXPECT_EQ(Answer(planner), answer);
        CloseAndForget(planner);
    }
}

// The lump sum found is all that is paid in its period: Apply replaces the
// lump sums already there rather than adding to them.
TEST_F(PlannerGoalTest, ALumpSumAnswerStandsForItsPeriodsLumpSums) {
    PlannerWindow* planner = OpenOn(false);
    ASSERT_NE(planner, nullptr);
    Choose(planner, "Lump sum to be repaid by period");
    TypeInto(Input<QLineEdit>(planner, "goalLumpPeriod"), "24");
    TypeInto(Input<QLineEdit>(planner, "goalByPeriod"), "216");
    ASSERT_TRUE(WaitForResult(planner));
    const QString alone = Answer(planner);

    // Two rows in period 24 and one in period 36.
    PlannerWhatIfPanel* whatIf = planner->WhatIfPanel();
    QTableWidget* lumps = whatIf->LumpSums();
    for (const auto& [period, amount] : {std::pair{"24", "1000"}, {"36", "2000"}, {"24", "500"}}) {
        whatIf->AddLumpSum();
        lumps->item(lumps->rowCount() - 1, 0)->setText(period);
        lumps->item(lumps->rowCount() - 1, 1)->setText(amount);
    }
    ASSERT_TRUE(WaitForResult(planner));
    const QString withOthers = Answer(planner);
    ASSERT_TRUE(withOthers.startsWith(QString::fromUtf8("Pay a lump sum of \xC2\xA3")))
        << withOthers.toStdString();
    // The sum in period 36 counts; those of period 24 are what is asked.
    EXPECT_LT(FirstMoney(withOthers), FirstMoney(alone));

    Apply(planner);
    ASSERT_EQ(lumps->rowCount(), 2);
    EXPECT_EQ(lumps->item(0, 0)->text(), "24");
    EXPECT_EQ(lumps->item(0, 1)->text().toDouble(), FirstMoney(withOthers));
    EXPECT_EQ(lumps->item(1, 0)->text(), "36");
    EXPECT_EQ(lumps->item(1, 1)->text(), "2000");
    EXPECT_LE(MonthsOf(Shown(planner, "Time to repay")), 216);
    EXPECT_EQ(Answer(planner), withOthers);
}

// What keeps a goal from an answer is said on the goal's one line, and
// Apply has nothing to apply; the plan is computed all the same.
TEST_F(PlannerGoalTest, AGoalWithoutAnAnswerSaysWhy) {
    PlannerWindow* planner = OpenOn(false);
    ASSERT_NE(planner, nullptr);
    const struct {
        const char* name;
        const char* entry;
        const char* field;
        const char* typed;
        const char* says;
    } cases[] = {
        // £500 is below the first month's interest, 4.5 % / 12 of £200,000.
        {"a payment below the interest", "Term at a payment", "goalPayment", "500",
         "No answer: a payment of \xC2\xA3"
         "500.00 does not cover the first month's interest of "
         "\xC2\xA3"
         "750.00"},
        {"a period after the term", "Overpayment to be repaid by period", "goalByPeriod", "400",
         "Repaid by period: period 400 is outside the term (periods 1 to 300)"},
        {"a period that is no number", "Overpayment to be repaid by period", "goalByPeriod", "soon",
         "Repaid by period: Please enter an integer."},
        {"a payment that is no number", "Rate for a payment", "goalPayment", "x",
         "Payment: Please enter a number."},
        {"no interest to save", "Overpayment to save interest", "goalInterestToSave", "0",
         "Interest to save: must be more than 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(planner, c.entry);
        TypeInto(Input<QLineEdit>(planner, c.field), QString::fromLatin1(c.typed));
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(Answer(planner), QString::fromUtf8(c.says));
        EXPECT_FALSE(Goal(planner)->ApplyButton()->isEnabled());
        EXPECT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
    }

    // An input the plan takes but the solve cannot: an interest-only part is
    // repaid at the end of the term, which a term goal asks for.
    Choose(planner, "Term at a payment");
    TypeInto(Input<QLineEdit>(planner, "goalPayment"), "1300");
    TypeInto(Input<QLineEdit>(planner, "interestOnly"), "10000");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_TRUE(planner->InputProblem().isEmpty());
    EXPECT_TRUE(Answer(planner).startsWith("Interest-only part: "))
        << Answer(planner).toStdString();
    EXPECT_FALSE(Goal(planner)->ApplyButton()->isEnabled());
}

// An answer is only ever that of the inputs shown: when they change it can
// no longer be applied, and when they cannot be read or make no plan it goes.
TEST_F(PlannerGoalTest, NoStaleAnswerOutlivesItsInputs) {
    PlannerWindow* planner = OpenOn(false);
    ASSERT_NE(planner, nullptr);
    Choose(planner, "Overpayment to be repaid by period");
    TypeInto(Input<QLineEdit>(planner, "goalByPeriod"), "216");
    ASSERT_TRUE(WaitForResult(planner));
    const QString answer = Answer(planner);
    ASSERT_TRUE(answer.startsWith(QString::fromUtf8("Overpay \xC2\xA3")));

    QLineEdit* rate = Edit(planner->TermsPanel(), IDC_RATE);
    QTableWidget* lumps = planner->WhatIfPanel()->LumpSums();
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"a term that cannot be read", [&] { rate->setText("x"); }, [&] { rate->setText("4.5"); }},
        {"a lump sum the plan refuses",
         [&] {
             planner->WhatIfPanel()->AddLumpSum();
             lumps->item(0, 0)->setText("400");
         },
         [&] {
             lumps->setRowCount(0);
             emit planner->WhatIfPanel()->Edited();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        EXPECT_FALSE(Goal(planner)->ApplyButton()->isEnabled()) << "before the inputs are read";
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_FALSE(planner->InputProblem().isEmpty());
        EXPECT_EQ(Answer(planner), QString());
        EXPECT_FALSE(Goal(planner)->ApplyButton()->isEnabled());
        c.mend();
        ASSERT_TRUE(WaitForResult(planner));
        EXPECT_EQ(Answer(planner), answer);
        EXPECT_TRUE(CanApply(planner));
    }

    // "None" asks nothing and shows nothing.
    Choose(planner, "None");
    ASSERT_TRUE(WaitForResult(planner));
    EXPECT_FALSE(planner->ResultInputs().goal.has_value());
    EXPECT_FALSE(planner->Result()->solved.has_value());
    EXPECT_TRUE(Goal(planner)->Answer()->isHidden());
    EXPECT_TRUE(Goal(planner)->ApplyButton()->isHidden());
}

// Only the targets of the chosen goal show, each named by its label; the
// list is named too, and the mortgage's amount is its price.
TEST_F(PlannerGoalTest, EachGoalShowsItsOwnTargets) {
    for (const bool mortgage : {false, true}) {
        SCOPED_TRACE(mortgage ? "mortgage" : "loan");
        PlannerWindow* planner = OpenOn(mortgage);
        ASSERT_NE(planner, nullptr);
        QComboBox* goals = Goal(planner)->Unknown();
        QStringList entries;
        for (int i = 0; i < goals->count(); ++i) {
            entries.append(goals->itemText(i));
        }
        EXPECT_EQ(entries, QStringList({"None", "Overpayment to be repaid by period",
                                        "Lump sum to be repaid by period", "Term at a payment",
                                        mortgage ? "Price at a payment" : "Amount at a payment",
                                        "Rate for a payment", "Overpayment to save interest"}));
        EXPECT_EQ(goals->currentText(), "None");
        EXPECT_EQ(goals->accessibleName(), "Find");

        const char* const names[] = {"goalLumpPeriod", "goalByPeriod", "goalPayment",
                                     "goalInterestToSave"};
        const QStringList shown[] = {{},
                                     {"goalByPeriod"},
                                     {"goalLumpPeriod", "goalByPeriod"},
                                     {"goalPayment"},
                                     {"goalPayment"},
                                     {"goalPayment"},
                                     {"goalInterestToSave"}};
        for (int i = 0; i < goals->count(); ++i) {
            SCOPED_TRACE(entries[i].toStdString());
            goals->setCurrentIndex(i);
            for (const char* name : names) {
                auto* field = Input<QLineEdit>(planner, name);
                const bool expected = shown[i].contains(QString::fromLatin1(name));
                EXPECT_EQ(field->isVisible(), expected) << name;
                QLabel* label = LabelOf(field);
                ASSERT_NE(label, nullptr) << name;
                EXPECT_EQ(label->isVisible(), expected) << name;
                EXPECT_EQ(QString(label->text()).remove('&'), field->accessibleName() + ":");
            }
        }
        CloseAndForget(planner);
    }
}

// The goal is chosen and answered with the keyboard alone: the list, its
// targets and Apply follow one another by Tab, as they show on screen.
TEST_F(PlannerGoalTest, TheGoalIsReachedByKeyboardInScreenOrder) {
    PlannerWindow* planner = OpenOn(false);
    ASSERT_NE(planner, nullptr);
    // The regular payment comes before the regular overpayment.
    Input<QLineEdit>(planner, "regularPayment")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Input<QLineEdit>(planner, "overpayment"));

    QComboBox* goals = Goal(planner)->Unknown();
    goals->setFocus();
    QTest::keyClick(goals, Qt::Key_Down); // Overpayment to be repaid by period
    QTest::keyClick(goals, Qt::Key_Down); // Lump sum to be repaid by period
    EXPECT_EQ(goals->currentText(), "Lump sum to be repaid by period");
    QTest::keyClick(goals, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Input<QLineEdit>(planner, "goalLumpPeriod"));
    QTest::keyClicks(QApplication::focusWidget(), "24");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Input<QLineEdit>(planner, "goalByPeriod"));
    QTest::keyClicks(QApplication::focusWidget(), "216");
    ASSERT_TRUE(WaitForResult(planner));
    ASSERT_TRUE(CanApply(planner)) << Answer(planner).toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Goal(planner)->ApplyButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(WaitForResult(planner));
    ASSERT_EQ(planner->WhatIfPanel()->LumpSums()->rowCount(), 1);
    EXPECT_EQ(planner->ResultInputs().extras.lumpSums[0].period, 24);
}

// --- Export, print, preview ---

// The file types, as the report window offers them for a report with a schedule.
const QStringList kFileTypes{"All files (*)", "HTML files (*.htm)", "PDF document (*.pdf)",
                             "Amortization schedule, CSV (*.csv)"};

class PlannerExportTest : public PlannerTest {
protected:
    QByteArray ReadAll(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Answers the export dialog with a typed name and a chosen file type,
    // after checking that it opens as the report window's does: a new dialog
    // with the four types, "All files" chosen and no name.
    void ExpectExportDialog(const QString& typed, const QString& filter) {
        ModalDialogGuard::Expect([this, typed, filter](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), kFileTypes);
            EXPECT_EQ(dialog->selectedNameFilter(), kFileTypes[0]);
            EXPECT_EQ(dialog->defaultSuffix(), "htm");
            dialog->setDirectory(m_dir.path());
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->text().isEmpty());
            // The file type chosen as the user chooses it, in the list.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            const int index = static_cast<int>(kFileTypes.indexOf(filter));
            ASSERT_GE(index, 0) << filter.toStdString();
            types->setCurrentIndex(index);
            emit types->activated(index);
            emit types->textActivated(types->currentText());
            name->setText(typed);
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
    }

    static QByteArray Bytes(const std::string& text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }

    QTemporaryDir m_dir;
};

TEST_F(PlannerExportTest, CsvIsTheScheduleCsvOfThePlan) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_CURRENCY)->setCurrentText("pound");
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const QByteArray expected = Bytes(ScheduleCsv(planner->Result()->Plan()));
    EXPECT_EQ(PlanDocument(planner->Result(), ReportPdfSource()).scheduleCsv(), expected);
    EXPECT_TRUE(expected.startsWith(
        "Period,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n1,1,8,"));

    // Through the dialog: the CSV type puts ".csv" on a bare name. (Not
    // "plan": the dialog adds no suffix to a name that is a folder in the
    // working directory, and the tests may run in the source tree.)
    ExpectExportDialog("loan", kFileTypes[3]);
    planner->OnExport();
    EXPECT_EQ(ReadAll(m_dir.filePath("loan.csv")), expected);
}

// The window's CSV of a plan is, byte for byte, what the command line writes
// for the same loan and what-if inputs.
TEST_F(PlannerExportTest, CsvEqualsTheCommandLinesForTheSameInputs) {
    PlannerWindow* planner = OpenPlanner(); // the default mortgage
    ASSERT_NE(planner, nullptr);
    Input<QLineEdit>(planner, "overpayment")->setText("200");
    planner->WhatIfPanel()->AddLumpSum(); // period 12
    planner->WhatIfPanel()->LumpSums()->item(0, 1)->setText("5000");
    planner->WhatIfPanel()->AddRateChange(); // period 25
    planner->WhatIfPanel()->RateChanges()->item(0, 1)->setText("7.5");
    Input<QCheckBox>(planner, "wholePennies")->setChecked(true);
    ASSERT_TRUE(WaitForResult(planner));
    ASSERT_EQ(planner->Result()->refusal, "");

    const ShellRun run =
        RunShell(QUILLFEN_REPORT_PROGRAM " plan --price 150000 --down 15 --years 20 "
                                         "--rate 5 --overpay 200 --lump 12:5000 "
                                         "--rate-from 25:7.5 --pennies --format csv");
    ASSERT_EQ(run.status, 0);
    const QByteArray fromCommandLine = QByteArray::fromStdString(run.out);
    EXPECT_GT(fromCommandLine.count("\r\n"), 100);
    EXPECT_EQ(PlanDocument(planner->Result(), ReportPdfSource()).scheduleCsv(), fromCommandLine);
}

TEST_F(PlannerExportTest, HtmlAndPdfCarryThePlanReport) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_CURRENCY)->setCurrentText("pound");
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);

    ExpectExportDialog("loan", kFileTypes[0]);
    planner->OnExport();
    // The plan report the command line writes for the same loan.
    LoanTerms terms = DefaultLoanTerms();
    terms.currency = "pound";
    const auto expected = ComputeRepaymentPlan(terms, PlanExtras{});
    ASSERT_TRUE(std::holds_alternative<RepaymentPlan>(expected));
    const std::string report = PlanReportHtml(std::get<RepaymentPlan>(expected));
    EXPECT_EQ(ReadAll(m_dir.filePath("loan.htm")).toStdString(), report);
    EXPECT_NE(report.find("\xC2\xA3"
                          "250,000.00 over 15 years"),
              std::string::npos);

    ExpectExportDialog("plan.pdf", kFileTypes[0]);
    planner->OnExport();
    const QByteArray bytes = ReadAll(m_dir.filePath("plan.pdf"));
    const PdfText pdf = ReadPdfText(bytes.toStdString());
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, "Repayment Plan");
    EXPECT_GE(pdf.pages.size(), 2u) << "180 schedule rows take more than one page";
    const std::vector<std::string> words = WordsOf(pdf);
    EXPECT_EQ(words,
              WordsOf(ReadPdfText(ReportPdf(Bytes(report), "Repayment Plan").toStdString())));
    EXPECT_NE(std::find(words.begin(), words.end(),
                        "\xC2\xA3"
                        "2,389.13"),
              words.end())
        << "the payment, printed with its pound sign";
    for (const std::string& word : words) {
        EXPECT_EQ(word.find("\xC3\x82"), std::string::npos) << word; // "Â": UTF-8 read as Latin-1
    }
}

enum class Written { Html, Pdf, Csv };

// As in the report window: the name's suffix (.htm, .html, .pdf, .csv)
// decides the format whatever type is chosen, any other name is written in
// the chosen type's format ("All files": the plan report), and a name typed
// without a suffix gets the type's. The PDF is made by the window's PDF
// source, on a thread of its own.
TEST_F(PlannerExportTest, TheTypeAndTheNamesSuffixChooseTheFormat) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const QByteArray html = Bytes(PlanReport(*planner->Result()));
    const QByteArray csv = Bytes(ScheduleCsv(planner->Result()->Plan()));
    bool offTheWindowsThread = true;
    QByteArray laidOut;
    planner->SetPdfSource([&](const QByteArray& document, const QString& title, PageWork&) {
        offTheWindowsThread = offTheWindowsThread && QThread::currentThread() != qApp->thread();
        laidOut = document;
        return "%PDF- " + title.toUtf8();
    });
    const struct {
        const char* type;
        const char* typed;
        const char* written;
        Written content;
    } cases[] = {
        {"All files (*)", "plain", "plain.htm", Written::Html},
        {"All files (*)", "notes.txt", "notes.txt", Written::Html},
        {"All files (*)", "paper.pdf", "paper.pdf", Written::Pdf},
        {"All files (*)", "rows.csv", "rows.csv", Written::Csv},
        {"HTML files (*.htm)", "page", "page.htm", Written::Html},
        {"HTML files (*.htm)", "sheet.CSV", "sheet.CSV", Written::Csv},
        {"PDF document (*.pdf)", "printed", "printed.pdf", Written::Pdf},
        {"PDF document (*.pdf)", "printed.txt", "printed.txt", Written::Pdf},
        {"PDF document (*.pdf)", "page.html", "page.html", Written::Html},
        {"Amortization schedule, CSV (*.csv)", "schedule", "schedule.csv", Written::Csv},
        {"Amortization schedule, CSV (*.csv)", "schedule.txt", "schedule.txt", Written::Csv},
        {"Amortization schedule, CSV (*.csv)", "other.pdf", "other.pdf", Written::Pdf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        laidOut.clear();
        ExpectExportDialog(c.typed, c.type);
        planner->OnExport();
        const QByteArray bytes = ReadAll(m_dir.filePath(c.written));
        switch (c.content) {
        case Written::Html:
            EXPECT_EQ(bytes, html);
            break;
        case Written::Csv:
            EXPECT_EQ(bytes, csv);
            break;
        case Written::Pdf:
            EXPECT_EQ(bytes, "%PDF- Repayment Plan");
            EXPECT_EQ(laidOut, html);
            break;
        }
    }
    EXPECT_TRUE(offTheWindowsThread);
    EXPECT_EQ(QDir(m_dir.path()).count(), 2 + std::size(cases)); // and "." and "..": nothing else
}

// A PDF that cannot be made is a failed export, as in the report window:
// the error box for file errors, and no file made or changed.
TEST_F(PlannerExportTest, APdfThatCannotBeMadeWritesNothing) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    planner->SetPdfSource(
        [](const QByteArray&, const QString&, PageWork&) { return QByteArray(); });
    const QString kept = m_dir.filePath("kept.pdf");
    {
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old plan");
    }
    const struct {
        const char* typed;
        const char* written;
        bool exists;
    } cases[] = {{"new", "new.pdf", false}, {"kept.pdf", "kept.pdf", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectExportDialog(c.typed, kFileTypes[2]);
        if (c.exists) {
            ModalDialogGuard::Expect([](QWidget* widget) { // replace it?
                auto* question = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(question, nullptr);
                question->button(QMessageBox::Yes)->click();
            });
        }
        QString error;
        ModalDialogGuard::Expect([&error](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr) << widget->metaObject()->className();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->windowTitle(), "Quillfen");
            error = box->text();
            box->accept();
        });
        planner->OnExport();
        EXPECT_EQ(error,
                  "An unknown error occurred while accessing " + m_dir.filePath(c.written) + ".");
    }
    EXPECT_EQ(ReadAll(kept), "old plan");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    EXPECT_TRUE(planner->isVisible());
}

TEST_F(PlannerExportTest, AFailedWriteShowsTheFileErrorBoxAndKeepsTheOldFile) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const QString path = m_dir.filePath("kept.csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old schedule");
    }
    ExpectExportDialog("kept.csv", kFileTypes[3]);
    ModalDialogGuard::Expect([](QWidget* widget) { // replace it?
        auto* question = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(question, nullptr);
        question->button(QMessageBox::Yes)->click();
    });
    QString error;
    ModalDialogGuard::Expect([&error](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), "Quillfen");
        error = box->text();
        box->accept();
    });
    // The disk is "full" after 1,000 bytes; the schedule has more.
    {
        const ScopedFileSizeLimit diskFull(1000);
        planner->OnExport();
    }

    EXPECT_EQ(error, "Disk full while accessing " + path + ".");
    EXPECT_EQ(ReadAll(path), "old schedule");
    EXPECT_TRUE(planner->isVisible());
}

TEST_F(PlannerTest, PrintAndPreviewOpenTheirDialogs) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(widget), nullptr);
        static_cast<QDialog*>(widget)->reject();
    });
    planner->OnPrint();
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<PagePreviewDialog*>(widget), nullptr);
        static_cast<QDialog*>(widget)->reject();
    });
    planner->OnPrintPreview();
}

} // namespace
