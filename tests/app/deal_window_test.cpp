// The deal comparison window as the user meets it: opened from the page in
// front through Tools, its inputs and deals, what it shows (always the
// comparison's own rows, notes and months), what it writes, what a screen
// reader hears, where the keyboard goes, and what it remembers.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ui/page_preview.h"
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include "app_test_fixture.h"
#include "pdf_words.h"
#include "plan/deal_comparison.h"
#include "plan/scenario_file.h"
#include "platform/core_text.h"
#include "report/deal_comparison_csv.h"
#include "report/deal_comparison_html.h"
#include "report/deal_comparison_text.h"
#include "res/page_templates.h"
#include "scoped_look.h"
#include "ui/deals/current_deal_panel.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_cost_chart_view.h"
#include "ui/deals/deal_loan_panel.h"
#include "ui/deals/deal_overpayments_panel.h"
#include "ui/deals/deal_results_model.h"
#include "ui/deals/deal_table_model.h"

namespace {

// The deals the window opens with, as a lender would list them.
std::vector<Deal> ExampleDeals() {
    Deal twoYear;
    twoYear.name = "2-year fix";
    twoYear.initialRate = 4.19;
    twoYear.initialMonths = 24;
    twoYear.reversionRate = 7.99;
    twoYear.productFee = 999.0;
    twoYear.earlyRepaymentCharges = {2.0, 1.0};
    twoYear.overpaymentAllowance = 10.0;
    Deal fiveYear;
    fiveYear.name = "5-year fix";
    fiveYear.initialRate = 4.49;
    fiveYear.initialMonths = 60;
    fiveYear.reversionRate = 7.99;
    fiveYear.earlyRepaymentCharges = {5.0, 4.0, 3.0, 2.0, 1.0};
    fiveYear.overpaymentAllowance = 10.0;
    return {twoYear, fiveYear};
}

DealComparisonInputs Inputs(double amount, std::int32_t years, const char* currency) {
    DealComparisonInputs inputs;
    inputs.amount = amount;
    inputs.years = years;
    inputs.currency = currency;
    inputs.deals = ExampleDeals();
    return inputs;
}

DealComparison Compare(const DealComparisonInputs& inputs) {
    auto outcome = CompareDeals(inputs);
    EXPECT_TRUE(std::holds_alternative<DealComparison>(outcome))
        << std::get<DealInputError>(outcome).problem;
    return std::get<DealComparison>(std::move(outcome));
}

// A table as it shows: the column headings, then each row's heading and cells.
struct TableShown {
    QStringList headings;
    std::vector<QStringList> rows;
    bool operator==(const TableShown&) const = default;
};

TableShown Shown(const QAbstractItemModel* model) {
    TableShown shown;
    for (int column = 0; column < model->columnCount(); ++column) {
        shown.headings.append(model->headerData(column, Qt::Horizontal).toString());
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells{model->headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->data(model->index(row, column)).toString());
        }
        shown.rows.push_back(cells);
    }
    return shown;
}

// The comparison's own rows, as the window must show them.
TableShown CoreTable(const DealComparison& comparison) {
    TableShown table;
    for (const std::string& heading : DealColumnHeadings(comparison)) {
        table.headings.append(CoreText(heading));
    }
    for (const DealRow& row : DealComparisonRows(comparison)) {
        QStringList cells{CoreText(row.label)};
        for (const std::string& value : row.values) {
            cells.append(CoreText(value));
        }
        table.rows.push_back(cells);
    }
    return table;
}

QString CoreNotes(const DealComparison& comparison) {
    QStringList notes;
    for (const std::string& note : DealComparisonNotes(comparison)) {
        notes.append(CoreText(note));
    }
    return notes.join('\n');
}

bool WaitForDeals(const DealComparisonWindow* deals) {
    return QTest::qWaitFor(
        [deals] {
            return !deals->IsBusy() &&
                   (deals->Result() != nullptr || !deals->InputProblem().isEmpty());
        },
        10000);
}

QAction* CompareDealsAction(CCalculatorDlg& window) {
    for (QAction* menu : window.findChildren<QMenuBar*>().front()->actions()) {
        if (menu->text() == "&Tools") {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == "Compare &deals...") {
                    return action;
                }
            }
        }
    }
    return nullptr;
}

template <typename T> T* Input(QWidget* window, const char* name) {
    T* input = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(input, nullptr) << name;
    return input;
}

class DealWindowTest : public MainWindowTest {
protected:
    // Chooses Tools > Compare deals... and waits for the first comparison.
    DealComparisonWindow* OpenDeals(CCalculatorDlg& window) {
        QAction* action = CompareDealsAction(window);
        EXPECT_NE(action, nullptr);
        if (action == nullptr) {
            return nullptr;
        }
        action->trigger();
        DealComparisonWindow* deals = window.m_pDeals;
        if (deals != nullptr) {
            EXPECT_TRUE(WaitForDeals(deals));
        }
        return deals;
    }
    DealComparisonWindow* OpenDeals() { return OpenDeals(m_window); }

    // Types text into a deal's cell as the user does: the cell current, the
    // keys, Enter.
    static void TypeInCell(DealComparisonWindow* deals, int field, int deal, const QString& text) {
        QTableView* view = deals->DealsView();
        const QModelIndex cell = deals->DealsModel()->index(field, deal);
        view->setFocus();
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(view->window()->focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell is written and its editor closed from the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(deals->DealsModel()->data(cell).toString(), text);
    }

    static void ExpectShows(DealComparisonWindow* deals, const DealComparisonInputs& inputs) {
        ASSERT_TRUE(deals->InputProblem().isEmpty()) << deals->InputProblem().toStdString();
        const DealComparison expected = Compare(inputs);
        EXPECT_EQ(Shown(deals->ResultsModel()), CoreTable(expected));
        EXPECT_EQ(deals->NotesShown(), CoreNotes(expected));
    }
};

// --- Opening and closing ---

TEST_F(DealWindowTest, OpensOnTheLoanOfThePageInFront) {
    const struct {
        const char* name;
        bool loanPage;
        std::vector<std::pair<int, const char*>> typed;
        const char* currency;
        double amount;
        std::int32_t years;
        const char* amountShown;
    } cases[] = {
        // The mortgage's amount financed: the price less 15 % down.
        {"mortgage defaults", false, {}, "dollar", 127500, 20, "127500"},
        {"mortgage typed",
         false,
         {{IDC_SALE_PRICE, "320,000"}, {IDC_PERCENT_DOWN, "10"}, {IDC_YEARS, "25"}},
         "pound",
         288000,
         25,
         "288000"},
        {"loan defaults", true, {}, "dollar", 250000, 15, "250000"},
        {"loan typed",
         true,
         {{IDC_LOAN_AMOUNT, "180000.5"}, {IDC_YEARS, "30"}},
         "euro",
         180000.5,
         30,
         "180000.5"},
        // Beyond fifteen digits: the very double the page read.
        {"loan typed to the last digit",
         true,
         {{IDC_LOAN_AMOUNT, "250000.00000000003"}, {IDC_YEARS, "15"}},
         "dollar",
         250000.00000000003,
         15,
         "250000.00000000003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalculatorDlg window;
        window.OpenWithoutWaiting();
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&window.m_pageLoan) : &window.m_pageMortgage;
        window.m_sheet->setCurrentWidget(page);
        for (const auto& [id, text] : c.typed) {
            Edit(page, id)->setText(text);
        }
        List(page, IDC_CURRENCY)->setCurrentText(c.currency);
        DealComparisonWindow* deals = OpenDeals(window);
        ASSERT_NE(deals, nullptr);
        EXPECT_TRUE(deals->isWindow());
        EXPECT_FALSE(deals->isModal());
        EXPECT_EQ(deals->windowTitle(), "Compare deals");
        EXPECT_EQ(Input<QLineEdit>(deals, "amount")->text(), c.amountShown);
        EXPECT_EQ(Input<QComboBox>(deals, "currency")->currentText(), c.currency);
        EXPECT_TRUE(Input<QLineEdit>(deals, "horizon")->text().isEmpty());

        const DealComparisonInputs expected = Inputs(c.amount, c.years, c.currency);
        const DealComparisonInputs& shown = deals->Result()->comparison.inputs;
        EXPECT_EQ(shown.amount, expected.amount);
        EXPECT_EQ(shown.years, expected.years);
        EXPECT_EQ(shown.currency, expected.currency);
        EXPECT_FALSE(shown.horizonMonths.has_value());
        EXPECT_FALSE(shown.current.has_value());
        ExpectShows(deals, expected);
    }
}

TEST_F(DealWindowTest, ABadFieldOnThePageGivesItsMessageAndNoWindow) {
    Type(&m_window.m_pageMortgage, IDC_SALE_PRICE, "abc");
    const Message seen = ExpectingMessage([this] { CompareDealsAction(m_window)->trigger(); });
    EXPECT_EQ(seen.text, "Please enter a number.");
    EXPECT_EQ(m_window.m_pDeals, nullptr);
    EXPECT_EQ(m_window.focusWidget(), Edit(&m_window.m_pageMortgage, IDC_SALE_PRICE));
}

TEST_F(DealWindowTest, CtrlDOpensOneWindowAtATimeThatClosesWithTheMainWindow) {
    QAction* action = CompareDealsAction(m_window);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));

    // From a field of the page, where Ctrl+D is no key of the field's own.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QLineEdit* price = Edit(&m_window.m_pageMortgage, IDC_SALE_PRICE);
    price->setFocus();
    QTest::keyClick(price, Qt::Key_D, Qt::ControlModifier);
    QTest::keyRelease(price, Qt::Key_Control);
    QPointer<DealComparisonWindow> first = m_window.m_pDeals;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitForDeals(first));
    EXPECT_EQ(price->text(), "150000");

    // Asked again, even with a bad field on the page: the same window comes
    // to the front, and the page is not read.
    Type(&m_window.m_pageMortgage, IDC_RATE, "bad");
    first->showMinimized();
    action->trigger();
    EXPECT_EQ(m_window.m_pDeals, first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(m_window.findChildren<DealComparisonWindow*>().size(), 1);
    Type(&m_window.m_pageMortgage, IDC_RATE, "5");

    m_window.OnFileExit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first, nullptr);

    // File > Reset to defaults closes it too.
    CCalculatorDlg second;
    second.OpenWithoutWaiting();
    QPointer<DealComparisonWindow> other = OpenDeals(second);
    ASSERT_NE(other, nullptr);
    second.OnFileResetToDefaults();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(other, nullptr);
}

// --- The deals and what the window shows of them ---

// Each edit of a cell is compared at once when the cell is left, and the
// rows, headings and notes are those of the comparison of the same inputs.
TEST_F(DealWindowTest, EditingADealCellShowsTheComparisonOfTheNewDeals) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    DealComparisonInputs expected = Inputs(127500, 20, "dollar");
    const struct {
        const char* name;
        DealTableModel::Field field;
        int deal;
        const char* typed;
        std::function<void(Deal&)> change;
    } edits[] = {
        {"initial rate", DealTableModel::InitialRate, 1, "3.99",
         [](Deal& d) { d.initialRate = 3.99; }},
        {"name", DealTableModel::Name, 0, "Two years", [](Deal& d) { d.name = "Two years"; }},
        {"fee in thousands", DealTableModel::ProductFee, 1, "1,499",
         [](Deal& d) { d.productFee = 1499; }},
        {"cashback", DealTableModel::Cashback, 0, "500", [](Deal& d) { d.cashback = 500; }},
        {"charges", DealTableModel::EarlyRepaymentCharges, 0, "3, 2.5",
         [](Deal& d) {
             d.earlyRepaymentCharges = {3.0, 2.5};
         }},
        {"no allowance", DealTableModel::OverpaymentAllowance, 1, "",
         [](Deal& d) { d.overpaymentAllowance.reset(); }},
        {"variable", DealTableModel::InitialMonths, 0, "0", [](Deal& d) { d.initialMonths = 0; }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        TypeInCell(deals, edit.field, edit.deal, edit.typed);
        ASSERT_TRUE(WaitForDeals(deals));
        edit.change(expected.deals[static_cast<std::size_t>(edit.deal)]);
        EXPECT_EQ(deals->Result()->comparison.inputs.deals.size(), expected.deals.size());
        ExpectShows(deals, expected);
    }

    // "Fee added" is a check box: Space in its cell ticks it.
    QTableView* view = deals->DealsView();
    view->setFocus();
    view->setCurrentIndex(deals->DealsModel()->index(DealTableModel::FeeAdded, 1));
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_TRUE(WaitForDeals(deals));
    expected.deals[1].feeAdded = true;
    EXPECT_TRUE(deals->Result()->comparison.inputs.deals[1].feeAdded);
    ExpectShows(deals, expected);
}

TEST_F(DealWindowTest, TheCheapestColumnIsMarked) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    for (int cheaper : {1, 0}) {
        SCOPED_TRACE(cheaper);
        // The 5-year fix is cheapest over its 60 months; a low enough rate
        // on the 2-year fix makes it the cheaper.
        if (cheaper == 0) {
            TypeInCell(deals, DealTableModel::InitialRate, 0, "0.5");
            TypeInCell(deals, DealTableModel::ReversionRate, 0, "1");
            ASSERT_TRUE(WaitForDeals(deals));
        }
        const DealResultsModel* results = deals->ResultsModel();
        ASSERT_EQ(deals->Result()->comparison.cheapest, static_cast<std::size_t>(cheaper));
        for (int column = 0; column < results->columnCount(); ++column) {
            const bool marked = column == cheaper;
            EXPECT_EQ(
                results->headerData(column, Qt::Horizontal).toString().endsWith(" (cheapest)"),
                marked);
            EXPECT_EQ(
                results->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(),
                marked);
            for (int row = 0; row < results->rowCount(); ++row) {
                const QModelIndex cell = results->index(row, column);
                EXPECT_EQ(results->data(cell, Qt::FontRole).value<QFont>().bold(), marked) << row;
                EXPECT_EQ(results->data(cell, Qt::BackgroundRole).isValid(), marked) << row;
            }
        }
    }
}

TEST_F(DealWindowTest, DealsAreAddedDuplicatedAndRemoved) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    DealTableModel* model = deals->DealsModel();
    QTableView* view = deals->DealsView();
    auto* add = Input<QPushButton>(deals, "addDeal");
    auto* duplicate = Input<QPushButton>(deals, "duplicateDeal");
    auto* remove = Input<QPushButton>(deals, "removeDeal");
    const auto names = [deals] {
        QStringList shown;
        for (const Deal& deal : deals->Result()->comparison.inputs.deals) {
            shown.append(CoreText(deal.name));
        }
        return shown;
    };

    // A new deal takes the rates of the current one, no fees, its name current.
    view->setCurrentIndex(model->index(DealTableModel::InitialRate, 1));
    add->click();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(names(), QStringList({"2-year fix", "5-year fix", "Deal 3"}));
    const Deal& added = deals->Result()->comparison.inputs.deals[2];
    EXPECT_EQ(added.initialRate, 4.49);
    EXPECT_EQ(added.initialMonths, 60);
    EXPECT_EQ(added.reversionRate, 7.99);
    EXPECT_EQ(added.productFee, 0.0);
    EXPECT_TRUE(added.earlyRepaymentCharges.empty());
    EXPECT_FALSE(added.overpaymentAllowance.has_value());
    EXPECT_EQ(view->currentIndex(), model->index(DealTableModel::Name, 2));
    EXPECT_EQ(deals->ResultsModel()->columnCount(), 3);

    // A copy comes just after the deal it copies, all of it.
    view->setCurrentIndex(model->index(DealTableModel::ProductFee, 0));
    duplicate->click();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(names(), QStringList({"2-year fix", "2-year fix (copy)", "5-year fix", "Deal 3"}));
    Deal copy = deals->Result()->comparison.inputs.deals[1];
    copy.name = "2-year fix";
    const Deal& original = deals->Result()->comparison.inputs.deals[0];
    EXPECT_EQ(copy.productFee, original.productFee);
    EXPECT_EQ(copy.earlyRepaymentCharges, original.earlyRepaymentCharges);
    EXPECT_EQ(copy.overpaymentAllowance, original.overpaymentAllowance);
    EXPECT_EQ(view->currentIndex(), model->index(DealTableModel::ProductFee, 1));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Deal 4");

    // Removing takes the current deal; the last one left stays.
    view->setCurrentIndex(model->index(DealTableModel::Name, 2));
    remove->click();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(names(), QStringList({"2-year fix", "2-year fix (copy)", "Deal 3"}));
    for (int left : {2, 1}) {
        remove->click();
        ASSERT_TRUE(WaitForDeals(deals));
        EXPECT_EQ(model->columnCount(), left);
    }
    EXPECT_FALSE(remove->isEnabled());
    remove->click();
    EXPECT_EQ(model->columnCount(), 1);
    ExpectShows(deals, deals->Result()->comparison.inputs);

    // At most kMaxDeals.
    while (model->columnCount() < static_cast<int>(kMaxDeals)) {
        add->click();
    }
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(duplicate->isEnabled());
    EXPECT_EQ(model->AddDeal(0), -1);
    EXPECT_EQ(deals->ResultsModel()->columnCount(), static_cast<int>(kMaxDeals));
    EXPECT_TRUE(deals->InputProblem().isEmpty()) << deals->InputProblem().toStdString();
}

// An input that cannot be read, or that no comparison can be made for, is
// named above the chart; the figures, the chart and the notes stay those of
// the last inputs that could be compared, and no message box opens.
TEST_F(DealWindowTest, ARefusedInputIsNamedAndTheLastFiguresStay) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const TableShown figures = Shown(deals->ResultsModel());
    const QString notes = deals->NotesShown();
    const QList<QPointF> line = deals->Chart()->Lines().front()->points();
    auto* amount = Input<QLineEdit>(deals, "amount");
    auto* years = Input<QLineEdit>(deals, "years");
    auto* horizon = Input<QLineEdit>(deals, "horizon");
    DealOverpaymentsPanel* overpayments = deals->OverpaymentsPanel();
    const auto cell = [deals](DealTableModel::Field field, int deal, const char* text) {
        return [=] { deals->DealsModel()->setData(deals->DealsModel()->index(field, deal), text); };
    };
    // The cells marked as the problem: (field, deal) of each.
    const auto marked = [deals] {
        std::vector<std::pair<int, int>> cells;
        const DealTableModel* model = deals->DealsModel();
        for (int deal = 0; deal < model->columnCount(); ++deal) {
            for (int field = 0; field < model->rowCount(); ++field) {
                const QModelIndex cell = model->index(field, deal);
                if (!model->data(cell, Qt::ToolTipRole).toString().isEmpty()) {
                    EXPECT_EQ(model->data(cell, Qt::ToolTipRole).toString(), deals->InputProblem());
                    EXPECT_TRUE(model->data(cell, Qt::BackgroundRole).isValid());
                    cells.emplace_back(field, deal);
                }
            }
        }
        return cells;
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* problem;
        std::vector<std::pair<int, int>> marked = {};
    } cases[] = {
        {"amount unread", [&] { amount->setText("lots"); }, [&] { amount->setText("127500"); },
         "Amount to borrow or remortgage: Please enter a number."},
        {"amount refused", [&] { amount->setText("0"); }, [&] { amount->setText("127500"); },
         "Amount: must be more than 0"},
        {"years unread", [&] { years->setText(""); }, [&] { years->setText("20"); },
         "Term, years: Please enter an integer."},
        {"horizon past the term", [&] { horizon->setText("241"); }, [&] { horizon->setText(""); },
         "Horizon: must be between 1 and 240 months (the term)"},
        {"rate unread",
         cell(DealTableModel::InitialRate, 0, "four"),
         cell(DealTableModel::InitialRate, 0, "4.19"),
         "Deal 1 (2-year fix), initial rate: Please enter a number.",
         {{DealTableModel::InitialRate, 0}}},
        {"fee refused",
         cell(DealTableModel::ProductFee, 1, "-5"),
         cell(DealTableModel::ProductFee, 1, "0"),
         "Deal 2 (5-year fix), product fee: must not be negative",
         {{DealTableModel::ProductFee, 1}}},
        {"a charge missing",
         cell(DealTableModel::EarlyRepaymentCharges, 1, "5,,3"),
         cell(DealTableModel::EarlyRepaymentCharges, 1, "5,4,3,2,1"),
         "Deal 2 (5-year fix), early repayment charge in year 2: Please enter a number.",
         {{DealTableModel::EarlyRepaymentCharges, 1}}},
        {"fix longer than the term",
         cell(DealTableModel::InitialMonths, 1, "300"),
         cell(DealTableModel::InitialMonths, 1, "60"),
         "Deal 2 (5-year fix), initial period: is longer than the term (240 months)",
         {{DealTableModel::InitialMonths, 1}}},
        {"lump sum after the term",
         [&] {
             overpayments->AddLumpSum();
             overpayments->LumpSums()->item(0, 0)->setText("400");
         },
         [&] { overpayments->RemoveLumpSums(); },
         "Lump sum 1: period 400 is outside the term (periods 1 to 240)"},
        {"current deal unread",
         [&] {
             deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
             Input<QLineEdit>(deals, "currentRate")->setText("?");
         },
         [&] {
             Input<QLineEdit>(deals, "currentRate")->setText("2.5");
             deals->CurrentPanel()->HasCurrentDeal()->setChecked(false);
         },
         "Its rate, %: Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(); // no message box may open: the guard fails the test on one
        ASSERT_TRUE(WaitForDeals(deals));
        EXPECT_EQ(deals->InputProblem(), c.problem);
        EXPECT_EQ(deals->ProblemShown(),
                  QString(c.problem) +
                      "\nThe figures are those of the last inputs that could be compared.");
        EXPECT_EQ(Shown(deals->ResultsModel()), figures);
        EXPECT_EQ(deals->NotesShown(), notes);
        EXPECT_EQ(deals->Chart()->Lines().size(), 2u);
        EXPECT_EQ(deals->Chart()->Lines().front()->points(), line);
        EXPECT_EQ(marked(), c.marked);
        c.mend();
        ASSERT_TRUE(WaitForDeals(deals));
        EXPECT_TRUE(deals->InputProblem().isEmpty()) << deals->InputProblem().toStdString();
        EXPECT_TRUE(marked().empty());
        EXPECT_TRUE(deals->ProblemShown().isEmpty());
        EXPECT_EQ(Shown(deals->ResultsModel()), figures);
    }
}

// A number typed digit by digit is read once, when typing pauses; leaving the
// field reads it at once.
TEST_F(DealWindowTest, TypingIsReadWhenItPauses) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    int computed = 0;
    QObject::connect(deals, &DealComparisonWindow::ResultShown, deals, [&computed] { ++computed; });
    auto* amount = Input<QLineEdit>(deals, "amount");
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, "300000", Qt::NoModifier, 30); // 30 ms between keys
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(deals->Result()->comparison.inputs.amount, 300000.0);

    auto* overpayment = Input<QLineEdit>(deals, "overpayment");
    overpayment->setFocus();
    overpayment->setText("150");
    EXPECT_TRUE(deals->IsBusy());
    amount->setFocus(); // the overpayment's field is left
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(deals->Result()->comparison.inputs.overpayments.overpayment, 150.0);
}

TEST_F(DealWindowTest, EveryOverpaymentInputReachesTheComparison) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    Input<QLineEdit>(deals, "overpayment")->setText("200");
    Input<QSpinBox>(deals, "overpaymentFrom")->setValue(7);
    Input<QSpinBox>(deals, "overpaymentTo")->setValue(48);
    deals->OverpaymentsPanel()->AddLumpSum(); // month 12
    deals->OverpaymentsPanel()->AddLumpSum(); // a year later
    deals->OverpaymentsPanel()->LumpSums()->item(1, 1)->setText("5,000");
    Input<QRadioButton>(deals, "lowerPayment")->setChecked(true);
    Input<QCheckBox>(deals, "wholePennies")->setChecked(true);
    Input<QLineEdit>(deals, "horizon")->setText("36");
    ASSERT_TRUE(WaitForDeals(deals));

    DealComparisonInputs expected = Inputs(127500, 20, "dollar");
    expected.horizonMonths = 36;
    PlanExtras& extras = expected.overpayments;
    extras.overpayment = 200;
    extras.overpaymentFrom = 7;
    extras.overpaymentTo = 48;
    extras.lumpSums = {{12, 1000.0}, {24, 5000.0}};
    extras.mode = OverpaymentMode::LowerPayment;
    extras.wholePennies = true;
    // Each of them read as the comparison takes it, and the figures its own.
    const PlanExtras& read = deals->Result()->comparison.inputs.overpayments;
    EXPECT_EQ(read.overpayment, extras.overpayment);
    EXPECT_EQ(read.overpaymentFrom, extras.overpaymentFrom);
    EXPECT_EQ(read.overpaymentTo, extras.overpaymentTo);
    ASSERT_EQ(read.lumpSums.size(), 2u);
    EXPECT_EQ(read.lumpSums[1].period, 24);
    EXPECT_EQ(read.lumpSums[1].amount, 5000.0);
    EXPECT_EQ(read.mode, extras.mode);
    EXPECT_EQ(read.wholePennies, extras.wholePennies);
    ExpectShows(deals, expected);
}

TEST_F(DealWindowTest, TheCurrentDealAddsAStayColumn) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    auto* rate = Input<QLineEdit>(deals, "currentRate");
    EXPECT_FALSE(rate->isEnabled()); // until the box is ticked
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    EXPECT_TRUE(rate->isEnabled());
    rate->setText("3.1");
    Input<QLineEdit>(deals, "currentMonthsLeft")->setText("4");
    Input<QLineEdit>(deals, "currentReversionRate")->setText("8.5");
    Input<QLineEdit>(deals, "exitCharge")->setText("2");
    ASSERT_TRUE(WaitForDeals(deals));

    DealComparisonInputs expected = Inputs(127500, 20, "dollar");
    expected.current = CurrentDeal{3.1, 4, 8.5, 2.0};
    ASSERT_EQ(deals->ResultsModel()->columnCount(), 3);
    EXPECT_TRUE(deals->ResultsModel()
                    ->headerData(0, Qt::Horizontal)
                    .toString()
                    .startsWith("Stay on current deal"));
    EXPECT_EQ(Shown(deals->ResultsModel()).rows.front()[1], "3.1% for 4 months, then 8.5%");
    ExpectShows(deals, expected);

    // Staying until the fix ends, then the new deal that costs least.
    Input<QRadioButton>(deals, "afterFixBestNewDeal")->setChecked(true);
    ASSERT_TRUE(WaitForDeals(deals));
    expected.afterFix = AfterCurrentFix::BestNewDeal;
    EXPECT_TRUE(
        deals->ResultsModel()->headerData(0, Qt::Horizontal).toString().startsWith("Stay, then "));
    ExpectShows(deals, expected);

    deals->CurrentPanel()->HasCurrentDeal()->setChecked(false);
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(deals->ResultsModel()->columnCount(), 2);
    ExpectShows(deals, Inputs(127500, 20, "dollar"));
}

// The 2-year example ends before the 5-year one: its break-even next deal is
// in the notes, and the deal to remortgage to after it moves it there.
TEST_F(DealWindowTest, TheNextDealAfterAShorterFix) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const DealComparison& first = deals->Result()->comparison;
    ASSERT_EQ(first.nextDealBreakEvens.size(), 1u);
    ASSERT_TRUE(first.nextDealBreakEvens[0].rateHundredths.has_value());
    EXPECT_TRUE(deals->NotesShown().contains(
        CoreText("Break-even for 2-year fix: a next deal at " +
                 NextDealRateText(*first.nextDealBreakEvens[0].rateHundredths) + " from month 25")))
        << deals->NotesShown().toStdString();

    auto* rate = Input<QLineEdit>(deals, "nextRate");
    auto* fee = Input<QLineEdit>(deals, "nextFee");
    EXPECT_EQ(rate->accessibleName(), "After a shorter fix, remortgage at, %");
    EXPECT_EQ(fee->accessibleName(), "Remortgage fee");
    rate->setText("5.25");
    fee->setText("999");
    ASSERT_TRUE(WaitForDeals(deals));
    DealComparisonInputs expected = Inputs(127500, 20, "dollar");
    expected.next = NextDeal{5.25, 999.0};
    ASSERT_TRUE(deals->Result()->comparison.inputs.next.has_value());
    EXPECT_EQ(deals->Result()->comparison.inputs.next->rate, 5.25);
    EXPECT_EQ(deals->Result()->comparison.inputs.next->fee, 999.0);
    EXPECT_EQ(Shown(deals->ResultsModel()).rows.front()[1], "4.19% for 24 months, then 5.25%");
    ExpectShows(deals, expected);

    // A fee alone is not dropped without a word; the last figures stay.
    rate->clear();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(deals->InputProblem().toStdString(),
              "After a shorter fix, remortgage at, %: Please enter the rate to remortgage at, "
              "or clear the fee.");
    EXPECT_EQ(deals->Result()->comparison.inputs.next->rate, 5.25);
    fee->clear();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_FALSE(deals->Result()->comparison.inputs.next.has_value());
    ExpectShows(deals, Inputs(127500, 20, "dollar"));
}

// One line per outcome, its points the cumulative true cost after each month,
// so that a break-even is where two lines cross.
TEST_F(DealWindowTest, TheChartHasALineOfCumulativeCostsForEveryOutcome) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_CURRENCY)->setCurrentText("pound");
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    Input<QLineEdit>(deals, "overpayment")->setText("300");
    ASSERT_TRUE(WaitForDeals(deals));

    const DealComparison& comparison = deals->Result()->comparison;
    ASSERT_EQ(comparison.outcomes.size(), 3u);
    const std::vector<QLineSeries*>& lines = deals->Chart()->Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const DealOutcome& outcome = comparison.outcomes[i];
        EXPECT_EQ(lines[i]->name(), CoreText(outcome.name));
        const QList<QPointF> points = lines[i]->points();
        // Overpaying shortens the loan: its line ends with its last month.
        ASSERT_EQ(points.size(), static_cast<qsizetype>(outcome.months.size()));
        EXPECT_LT(outcome.months.size(), 180u);
        for (std::size_t m = 0; m < outcome.months.size(); ++m) {
            const DealMonth& month = outcome.months[m];
            ASSERT_EQ(points[static_cast<qsizetype>(m)],
                      QPointF(month.month / 12.0, month.cumulativeTrueCost))
                << m;
        }
        EXPECT_EQ(lines[i]->pen().widthF() > 3.0, i == comparison.cheapest);
    }
    // Where the comparison finds a break-even, the two lines cross there.
    ASSERT_FALSE(comparison.breakEvens.empty());
    for (const BreakEven& breakEven : comparison.breakEvens) {
        // A line that has ended stays at its last cost.
        const auto at = [&](std::size_t outcome, std::int32_t month) {
            const QList<QPointF> points = lines[outcome]->points();
            return points[std::min<qsizetype>(month, points.size()) - 1].y();
        };
        EXPECT_LT(at(breakEven.overtaking, breakEven.month),
                  at(breakEven.overtaken, breakEven.month));
        if (breakEven.month > 1) {
            EXPECT_GE(at(breakEven.overtaking, breakEven.month - 1),
                      at(breakEven.overtaken, breakEven.month - 1));
        }
    }
    QValueAxis* years = deals->Chart()->YearsAxis();
    EXPECT_EQ(years->min(), 0.0);
    EXPECT_EQ(years->max(), 16.0); // the 15-year term, on a tick every 2 years
    EXPECT_EQ(years->tickInterval(), 2.0);
    EXPECT_EQ(years->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(deals->Chart()->CostAxis()->labelFormat(), QString::fromUtf8("\xC2\xA3%.0f"));
    EXPECT_LE(deals->Chart()->CostAxis()->min(), 0.0);

    // Fewer outcomes, fewer lines.
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(false);
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(deals->Chart()->Lines().size(), 2u);
}

// --- Export, print, preview ---

class DealExportTest : public DealWindowTest {
protected:
    QByteArray ReadAll(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Answers the export dialog with a name and a file type, after checking
    // its types: the report window's, with the comparison's CSV.
    void ExpectExportDialog(const QString& typed, int type) {
        ModalDialogGuard::Expect([this, typed, type](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(),
                      QStringList({"All files (*)", "HTML files (*.htm)", "PDF document (*.pdf)",
                                   "Deals compared, CSV (*.csv)"}));
            dialog->setDirectory(m_dir.path());
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            types->setCurrentIndex(type);
            emit types->activated(type);
            emit types->textActivated(types->currentText());
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
    }

    QTemporaryDir m_dir;
};

TEST_F(DealExportTest, HtmlPdfAndCsvCarryTheComparison) {
    Show(&m_window.m_pageLoan);
    List(&m_window.m_pageLoan, IDC_CURRENCY)->setCurrentText("pound");
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const DealComparison expected = Compare(Inputs(250000, 15, "pound"));

    ExpectExportDialog("deals", 1);
    deals->OnExport();
    const QByteArray html = ReadAll(m_dir.filePath("deals.htm"));
    EXPECT_EQ(html.toStdString(), DealComparisonHtml(expected));
    EXPECT_TRUE(
        html.contains(QByteArray::fromStdString(DealComparisonText(expected).substr(0, 40))));

    ExpectExportDialog("deals", 2);
    deals->OnExport();
    const PdfText pdf = ReadPdfText(ReadAll(m_dir.filePath("deals.pdf")).toStdString());
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, "Mortgage Deals Compared");
    const std::vector<std::string> words = WordsOf(pdf);
    EXPECT_NE(std::find(words.begin(), words.end(), "APRC"), words.end());
    const std::string payment = DealComparisonRows(expected)[1].values[0]; // "£1,..."
    EXPECT_NE(std::find(words.begin(), words.end(), payment), words.end()) << payment;

    ExpectExportDialog("deals", 3);
    deals->OnExport();
    const QByteArray csv = ReadAll(m_dir.filePath("deals.csv"));
    EXPECT_EQ(csv.toStdString(), DealComparisonCsv(expected));
    // A row per deal per month, as the command line writes it.
    EXPECT_TRUE(csv.startsWith("Deal,Month,Annual rate %,Payment,Interest,Principal,Fees,Balance,"
                               "Cumulative true cost\r\n2-year fix,1,4.19,"))
        << csv.left(120).toStdString();
}

TEST_F(DealWindowTest, PrintAndPreviewOpenTheirDialogs) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(widget), nullptr);
        static_cast<QDialog*>(widget)->reject();
    });
    Input<QPushButton>(deals, "print")->click();
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<PagePreviewDialog*>(widget), nullptr);
        static_cast<QDialog*>(widget)->reject();
    });
    Input<QPushButton>(deals, "printPreview")->click();
}

// --- Keyboard and screen reader ---

TEST_F(DealWindowTest, KeysPrintExportAndClose) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    QWidget* focus = deals->focusWidget();
    ASSERT_NE(focus, nullptr);

    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(widget), nullptr);
        static_cast<QDialog*>(widget)->reject();
    });
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    // A window's keys work while it is the active window.
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    // Ctrl+S saves the scenario.
    ModalDialogGuard::Expect([](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters().front(), "Scenarios (*.json)");
        dialog->reject();
    });
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    // Without scenario files, Ctrl+S exports.
    deals->SetScenarioFormat(DealScenarioFormat{});
    ModalDialogGuard::Expect([](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters().back(), "Deals compared, CSV (*.csv)");
        dialog->reject();
    });
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    QTest::keyClick(focus, Qt::Key_F1); // nothing opens: the guard fails on a dialog
    EXPECT_TRUE(deals->isVisible());

    // Esc in a cell being edited leaves the cell, not the window.
    QTableView* view = deals->DealsView();
    view->setFocus();
    view->setCurrentIndex(deals->DealsModel()->index(DealTableModel::Name, 0));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = deals->focusWidget();
    ASSERT_NE(editor, view);
    QTest::keyClicks(editor, "Other");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(deals->isVisible());
    EXPECT_EQ(
        deals->DealsModel()->data(deals->DealsModel()->index(DealTableModel::Name, 0)).toString(),
        "2-year fix");

    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}}) {
        SCOPED_TRACE(key);
        QPointer<DealComparisonWindow> open = m_window.m_pDeals;
        if (open == nullptr) {
            open = OpenDeals();
            ASSERT_NE(open, nullptr);
            open->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(open));
        }
        QTest::keyClick(open->focusWidget(), key, modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(open, nullptr);
    }
}

// The object name of the widget that has the focus, or of the input it is
// part of (the line edit of a spin box).
QString FocusedInput(QWidget* focus) {
    if (focus != nullptr && qobject_cast<QSpinBox*>(focus->parentWidget()) != nullptr) {
        focus = focus->parentWidget();
    }
    return focus != nullptr ? focus->objectName() : QString("(none)");
}

// The first input has the focus when the window opens; Tab follows the
// screen, leaves each table in one step, and skips what is disabled.
TEST_F(DealWindowTest, TabFollowsTheScreenAndLeavesTheTables) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    EXPECT_EQ(FocusedInput(QApplication::focusWidget()), "amount");

    const QStringList expected = {"years",
                                  "horizon",
                                  "currency",
                                  "nextRate",
                                  "nextFee",
                                  "overpayment",
                                  "overpaymentFrom",
                                  "overpaymentTo",
                                  "lumpSums",
                                  "lumpSumsAdd",
                                  "lumpSumsRemove",
                                  "shortenTerm",
                                  "wholePennies",
                                  "hasCurrentDeal", // its fields are disabled until it is ticked
                                  "deals",
                                  "addDeal",
                                  "removeDeal",
                                  "duplicateDeal",
                                  "results",
                                  "open",
                                  "save",
                                  "export",
                                  "print",
                                  "printPreview",
                                  "close",
                                  "amount"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(FocusedInput(QApplication::focusWidget()));
    }
    EXPECT_EQ(visited, expected);

    // Within the deals, the arrow keys move from cell to cell.
    QTableView* view = deals->DealsView();
    view->setFocus();
    view->setCurrentIndex(deals->DealsModel()->index(DealTableModel::Name, 0));
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex(), deals->DealsModel()->index(DealTableModel::InitialRate, 1));
    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(FocusedInput(QApplication::focusWidget()), "addDeal");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view);

    // Ticked, the current deal's fields come in between.
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    deals->CurrentPanel()->HasCurrentDeal()->setFocus();
    QStringList current;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        current.append(FocusedInput(QApplication::focusWidget()));
    }
    EXPECT_EQ(current, QStringList({"currentRate", "currentMonthsLeft", "currentReversionRate",
                                    "exitCharge", "afterFixReversion", "deals"}));
}

TEST_F(DealWindowTest, AScreenReaderHearsEveryInputCellAndButton) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    ASSERT_TRUE(WaitForDeals(deals));
    const std::pair<const char*, const char*> named[] = {
        {"amount", "Amount to borrow or remortgage"},
        {"years", "Term, years"},
        {"horizon", "Compare over, months"},
        {"overpayment", "Regular overpayment a month"},
        {"overpaymentFrom", "From month"},
        {"overpaymentTo", "To month"},
        {"lumpSums", "Lump sums"},
        {"shortenTerm", "Shorten the term"},
        {"lowerPayment", "Lower the payment"},
        {"wholePennies", "Whole pennies"},
        {"hasCurrentDeal", "I have a current deal"},
        {"currentRate", "Its rate, %"},
        {"currentMonthsLeft", "Months left of its fix"},
        {"currentReversionRate", "Its reversion rate, %"},
        {"exitCharge", "Charge for leaving now, %"},
        {"afterFixReversion", "Its reversion rate"},
        {"afterFixBestNewDeal", "The best new deal"},
        {"deals", "Deals"},
        {"results", "Comparison"},
        {"costChart", "True cost over time"},
        {"lumpSumsAdd", "Add lump sum"},
        {"lumpSumsRemove", "Remove lump sum"},
        {"addDeal", "Add deal"},
        {"removeDeal", "Remove deal"},
        {"duplicateDeal", "Duplicate deal"},
        {"export", "Export..."},
        {"print", "Print..."},
        {"printPreview", "Print Preview..."},
        {"close", "Close"},
    };
    for (const auto& [name, spoken] : named) {
        SCOPED_TRACE(name);
        QWidget* input = Input<QWidget>(deals, name);
        ASSERT_NE(input, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), spoken);
    }
    // The currency list says its entry, and is named by its label.
    QAccessibleInterface* currency =
        QAccessible::queryAccessibleInterface(Input<QWidget>(deals, "currency"));
    const auto labels = currency->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Currency:");

    // Every cell says which deal or outcome, which field, and its value.
    const auto cellName = [](QAbstractItemView* view, int row, int column) {
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        QAccessibleInterface* cell = table->cellAt(row, column);
        return cell != nullptr ? cell->text(QAccessible::Name) : QString("(no cell)");
    };
    QTableView* dealsView = deals->DealsView();
    EXPECT_EQ(cellName(dealsView, DealTableModel::InitialRate, 0),
              "Deal 1 (2-year fix), Initial rate, %: 4.19");
    EXPECT_EQ(cellName(dealsView, DealTableModel::OtherFees, 1),
              "Deal 2 (5-year fix), Other fees: 0");
    EXPECT_EQ(cellName(dealsView, DealTableModel::FeeAdded, 1),
              "Deal 2 (5-year fix), Fee added to the loan");
    deals->DealsModel()->setData(
        deals->DealsModel()->index(DealTableModel::OverpaymentAllowance, 0), "");
    EXPECT_EQ(cellName(dealsView, DealTableModel::OverpaymentAllowance, 0),
              "Deal 1 (2-year fix), Overpayment allowance, % a year: empty");
    deals->DealsModel()->setData(deals->DealsModel()->index(DealTableModel::Name, 0), "");
    EXPECT_EQ(cellName(dealsView, DealTableModel::InitialRate, 0), "Deal 1, Initial rate, %: 4.19");
    ASSERT_TRUE(WaitForDeals(deals));

    deals->OverpaymentsPanel()->AddLumpSum();
    deals->OverpaymentsPanel()->LumpSums()->item(0, 1)->setText("");
    EXPECT_EQ(cellName(deals->OverpaymentsPanel()->LumpSums(), 0, 0), "Lump sum 1, Month: 12");
    EXPECT_EQ(cellName(deals->OverpaymentsPanel()->LumpSums(), 0, 1), "Lump sum 1, Amount: empty");

    const DealComparison& comparison = deals->Result()->comparison;
    const std::vector<DealRow> rows = DealComparisonRows(comparison);
    const std::vector<std::string> headings = DealColumnHeadings(comparison);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(headings.size()); ++column) {
            const std::string& value =
                rows[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(column)];
            EXPECT_EQ(cellName(deals->ResultsView(), row, column),
                      CoreText(headings[static_cast<std::size_t>(column)]) + ", " +
                          CoreText(rows[static_cast<std::size_t>(row)].label) + ": " +
                          (value.empty() ? QString("empty") : CoreText(value)));
        }
    }
}

// --- Scenario files ---

TEST_F(DealWindowTest, OpenAndSaveGoThroughTheScenarioFormat) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    auto* open = Input<QPushButton>(deals, "open");
    auto* save = Input<QPushButton>(deals, "save");
    // The project's scenario files are offered; a window given no format offers none.
    EXPECT_FALSE(open->isHidden());
    EXPECT_FALSE(save->isHidden());
    deals->SetScenarioFormat(DealScenarioFormat{});
    EXPECT_TRUE(open->isHidden());
    EXPECT_TRUE(save->isHidden());

    // A stand-in format: the amount and the first deal's name, or a refusal.
    DealScenarioFormat format;
    format.write = [](const DealComparisonInputs& inputs) {
        return "amount=" + std::to_string(static_cast<long>(inputs.amount)) + ";" +
               inputs.deals[0].name;
    };
    format.read = [](const std::string& bytes) -> std::variant<DealComparisonInputs, std::string> {
        if (bytes.rfind("amount=", 0) != 0) {
            return std::string("not a scenario");
        }
        DealComparisonInputs inputs = Inputs(std::stod(bytes.substr(7)), 25, "euro");
        inputs.deals[0].name = bytes.substr(bytes.find(';') + 1);
        inputs.current = CurrentDeal{3.0, 5, 7.0, 1.0};
        inputs.overpayments.overpayment = 50;
        return inputs;
    };
    deals->SetScenarioFormat(format);
    EXPECT_FALSE(open->isHidden());
    EXPECT_FALSE(save->isHidden());

    QTemporaryDir dir;
    const auto answer = [&dir](const QString& name) {
        ModalDialogGuard::Expect([&dir, name](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            dialog->selectFile(dir.filePath(name));
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
    };
    // Ctrl+S saves the scenario once there are scenario files; a bare name gets ".json".
    deals->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(deals));
    answer("mine");
    QTest::keyClick(deals->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QFile saved(dir.filePath("mine.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "amount=127500;2-year fix");

    // Opening shows what the file holds in every input, and compares it.
    {
        QFile file(dir.filePath("other.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("amount=99000;Tracker");
    }
    answer("other.json");
    open->click();
    ASSERT_TRUE(WaitForDeals(deals));
    const DealComparisonInputs expected =
        std::get<DealComparisonInputs>(format.read("amount=99000;Tracker"));
    EXPECT_EQ(Input<QLineEdit>(deals, "amount")->text(), "99000");
    EXPECT_EQ(Input<QLineEdit>(deals, "years")->text(), "25");
    EXPECT_EQ(Input<QComboBox>(deals, "currency")->currentText(), "euro");
    EXPECT_TRUE(deals->CurrentPanel()->HasCurrentDeal()->isChecked());
    EXPECT_EQ(Input<QLineEdit>(deals, "overpayment")->text(), "50");
    ExpectShows(deals, expected);

    // A file the format refuses changes nothing and says why.
    {
        QFile file(dir.filePath("junk.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    answer("junk.json");
    QString error;
    ModalDialogGuard::Expect([&error](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        error = box->text();
        box->accept();
    });
    open->click();
    EXPECT_EQ(error, dir.filePath("junk.json") + " cannot be opened as a scenario: not a scenario");
    EXPECT_EQ(Input<QLineEdit>(deals, "amount")->text(), "99000");

    // What cannot be read is not saved.
    Input<QLineEdit>(deals, "amount")->setText("?");
    const Message refused = ExpectingMessage([deals] { deals->OnSave(); });
    EXPECT_EQ(refused.text, "Amount to borrow or remortgage: Please enter a number.");
}

// Saved as the project's scenario file, a comparison reads back as it was:
// the file holds what the window compared, and opening it shows it again.
TEST_F(DealWindowTest, AScenarioFileSavedOpensAsItWas) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    ASSERT_TRUE(WaitForDeals(deals));
    const DealComparisonInputs compared = deals->Result()->comparison.inputs;

    QTemporaryDir dir;
    const auto answer = [&dir](const QString& name) {
        ModalDialogGuard::Expect([&dir, name](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            dialog->selectFile(dir.filePath(name));
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
    };
    answer("deals");
    Input<QPushButton>(deals, "save")->click();
    QFile saved(dir.filePath("deals.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto read = ReadScenario(saved.readAll().toStdString());
    ASSERT_TRUE(std::holds_alternative<Scenario>(read));
    const std::optional<DealComparisonInputs>& inFile = std::get<Scenario>(read).comparison;
    ASSERT_TRUE(inFile.has_value());
    EXPECT_EQ(inFile->amount, compared.amount);
    ASSERT_EQ(inFile->deals.size(), compared.deals.size());
    EXPECT_EQ(inFile->deals[0].name, compared.deals[0].name);
    EXPECT_EQ(inFile->deals[0].productFee, compared.deals[0].productFee);

    Input<QLineEdit>(deals, "amount")->setText("99000");
    ASSERT_TRUE(WaitForDeals(deals));
    answer("deals.json");
    Input<QPushButton>(deals, "open")->click();
    ASSERT_TRUE(WaitForDeals(deals));
    EXPECT_EQ(deals->Result()->comparison.inputs.amount, compared.amount);
    ExpectShows(deals, compared);
}

// --- Remembered between runs ---

TEST_F(DealWindowTest, ItsInputsComeBackNextTime) {
    {
        DealComparisonWindow* deals = OpenDeals();
        ASSERT_NE(deals, nullptr);
        Input<QLineEdit>(deals, "amount")->setText("140000");
        Input<QLineEdit>(deals, "horizon")->setText("48");
        Input<QLineEdit>(deals, "overpayment")->setText("75");
        deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
        Input<QLineEdit>(deals, "currentRate")->setText("1.99");
        deals->DealsModel()->setData(deals->DealsModel()->index(DealTableModel::Name, 1), "Five");
        deals->DealsModel()->setData(deals->DealsModel()->index(DealTableModel::FeeAdded, 0),
                                     Qt::Checked, Qt::CheckStateRole);
        deals->AddDeal();
        ASSERT_TRUE(WaitForDeals(deals));
        deals->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DealComparisonWindow* again = OpenDeals();
    ASSERT_NE(again, nullptr);
    const DealComparisonInputs& inputs = again->Result()->comparison.inputs;
    EXPECT_EQ(inputs.amount, 140000.0);
    EXPECT_EQ(inputs.horizonMonths, std::optional<std::int32_t>(48));
    EXPECT_EQ(inputs.overpayments.overpayment, 75.0);
    ASSERT_TRUE(inputs.current.has_value());
    EXPECT_EQ(inputs.current->rate, 1.99);
    ASSERT_EQ(inputs.deals.size(), 3u);
    EXPECT_TRUE(inputs.deals[0].feeAdded);
    EXPECT_EQ(inputs.deals[1].name, "Five");
    EXPECT_EQ(inputs.deals[2].name, "Deal 3");
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened from another loan, the page's loan; the rest as it was.
    Type(&m_window.m_pageMortgage, IDC_SALE_PRICE, "200000");
    DealComparisonWindow* other = OpenDeals();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Result()->comparison.inputs.amount, 170000.0);
    EXPECT_FALSE(other->Result()->comparison.inputs.horizonMonths.has_value());
    EXPECT_EQ(other->Result()->comparison.inputs.deals.size(), 3u);
    EXPECT_EQ(other->Result()->comparison.inputs.overpayments.overpayment, 75.0);

    // Reset to defaults forgets them.
    m_window.OnFileResetToDefaults();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DealComparisonWindow* fresh = OpenDeals();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Result()->comparison.inputs.deals.size(), 2u);
    EXPECT_FALSE(fresh->Result()->comparison.inputs.current.has_value());
    EXPECT_EQ(fresh->Result()->comparison.inputs.overpayments.overpayment, 0.0);
}

// A geometry is restored only where it fits a screen. The offscreen screen
// (800 x 600) is smaller than the window's smallest size at the usual font,
// so the window is opened at a small one, at which it fits.
TEST_F(DealWindowTest, ItOpensWithTheGeometryItClosedWith) {
    const ScopedLook small(QApplication::style()->name(), 6);
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const QSize opened = deals->size();
    const QRect area = deals->screen()->availableGeometry();
    const QSize smaller = (opened - QSize(40, 30)).expandedTo(deals->minimumSizeHint());
    ASSERT_TRUE(smaller.width() + 15 <= area.width() && smaller.height() + 25 <= area.height())
        << "the window's smallest size " << smaller.width() << " x " << smaller.height()
        << " does not fit the screen's " << area.width() << " x " << area.height();
    const QRect chosen(area.topLeft() + QPoint(15, 25), smaller);
    deals->setGeometry(chosen);
    deals->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(deals->geometry(), chosen);
    deals->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QSettings().setValue("Deals/geometry", "not a geometry");
    deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(deals->size(), opened);
}

// Stored values the window cannot read are dropped: that input keeps what it
// had, and deals that are no table of readable deals give the example ones.
TEST_F(DealWindowTest, StoredValuesThatNoLongerReadAreDropped) {
    const std::vector<Deal> examples = ExampleDeals();
    QStringList good;
    for (const char* cell : {"Tracker", "", "", "5.25", "0", "false", "0", "250", "", ""}) {
        good.append(cell);
    }
    const struct {
        const char* name;
        QVariant deals;
        std::size_t count;
    } cases[] = {
        {"a deal", good, 1},
        {"no whole deal", QStringList(good.mid(0, 9)), 2},
        {"an unreadable rate",
         [&] {
             QStringList bad = good;
             bad[3] = "x";
             return bad;
         }(),
         2},
        {"fee added neither true nor false",
         [&] {
             QStringList bad = good;
             bad[5] = "maybe";
             return bad;
         }(),
         2},
        {"a number", QVariant(7), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings;
        settings.setValue("Deals/deals", c.deals);
        settings.setValue("Deals/Overpayments/overpayment", "lots");
        settings.setValue("Deals/Current/exitCharge", "?");
        settings.setValue("Deals/Current/hasCurrentDeal", "true");
        settings.sync();
        DealComparisonWindow* deals = OpenDeals();
        ASSERT_NE(deals, nullptr);
        EXPECT_TRUE(deals->InputProblem().isEmpty()) << deals->InputProblem().toStdString();
        const DealComparisonInputs& inputs = deals->Result()->comparison.inputs;
        ASSERT_EQ(inputs.deals.size(), c.count);
        EXPECT_EQ(inputs.deals[0].name, c.count == 1 ? "Tracker" : examples[0].name);
        EXPECT_EQ(inputs.overpayments.overpayment, 0.0);
        ASSERT_TRUE(inputs.current.has_value());
        EXPECT_EQ(inputs.current->exitCharge, 1.0);
        deals->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
