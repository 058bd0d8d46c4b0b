// What the program remembers between runs, as the user meets it: the pages'
// fields and lists, the repayment planner's inputs, where the windows stood;
// stored values that no longer read; File > Reset to defaults. A "restart" is
// a new main window on the same settings after the last one closed.

#include <map>
#include <memory>

#include <QGuiApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>

#include "app_test_fixture.h"
#include "report/currency.h"
#include "report/payment_calculators.h"
#include "res/page_templates.h"
#include "temporary_settings.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"

namespace {

// What a page shows, field by field: the text of each field, the entry of
// each list, "ticked" or "clear" for the check box.
using PageShown = std::map<int, QString>;

PageShown Shown(QWidget* page) {
    PageShown shown;
    for (int id : {IDC_SALE_PRICE, IDC_PERCENT_DOWN, IDC_LOAN_AMOUNT, IDC_YEARS, IDC_RATE,
                   IDC_PERIODICITY, IDC_CURRENCY, IDC_SHOW_AMORTIZATION}) {
        QWidget* control = FindControl(page, id);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            shown[id] = edit->text();
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            shown[id] = list->currentText();
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            shown[id] = box->isChecked() ? "ticked" : "clear";
        }
    }
    return shown;
}

const PageShown kMortgageDefaults = {{IDC_SALE_PRICE, "150000"}, {IDC_PERCENT_DOWN, "15"},
                                     {IDC_YEARS, "20"},          {IDC_RATE, "5"},
                                     {IDC_CURRENCY, "dollar"},   {IDC_SHOW_AMORTIZATION, "clear"}};
const PageShown kLoanDefaults = {
    {IDC_LOAN_AMOUNT, "250000"},  {IDC_YEARS, "15"},        {IDC_RATE, "8"},
    {IDC_PERIODICITY, "Monthly"}, {IDC_CURRENCY, "dollar"}, {IDC_SHOW_AMORTIZATION, "clear"}};

class RememberedTest : public MainWindowTest {
protected:
    // Fills the page's fields and lists with shown, ticking the box when it says so.
    void Fill(QWidget* page, const PageShown& shown) {
        for (const auto& [id, text] : shown) {
            QWidget* control = Control(page, id);
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->setText(text);
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                list->setCurrentText(text);
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                box->setChecked(text == "ticked");
            }
        }
    }

    // Ends the program as File > Exit does, and starts it again.
    std::unique_ptr<CCalculatorDlg> Restart(CCalculatorDlg& running) {
        running.OnFileExit();
        return Start();
    }

    static std::unique_ptr<CCalculatorDlg> Start() {
        auto window = std::make_unique<CCalculatorDlg>();
        window->OpenWithoutWaiting();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static QAction* FileAction(CCalculatorDlg& window, const QString& text) {
        for (QAction* action :
             window.findChild<QMenuBar*>()->actions().front()->menu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    static PlannerWindow* OpenPlanner(CCalculatorDlg& window) {
        window.OnToolsPlanner();
        PlannerWindow* planner = window.m_pPlanner;
        EXPECT_NE(planner, nullptr);
        if (planner != nullptr) {
            EXPECT_TRUE(WaitForPlannerResult(planner));
        }
        return planner;
    }

    // Closes the planner as its close box does, and lets it go.
    static void ClosePlanner(CCalculatorDlg& window) {
        window.m_pPlanner->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> static T* Input(PlannerWindow* planner, const char* name) {
        T* input = planner->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(input, nullptr) << name;
        return input;
    }
};

// --- The pages ---

TEST_F(RememberedTest, TheFirstStartShowsThePagesDefaults) {
    EXPECT_EQ(Shown(&m_window.m_pageMortgage), kMortgageDefaults);
    EXPECT_EQ(Shown(&m_window.m_pageLoan), kLoanDefaults);
}

TEST_F(RememberedTest, BothPagesComeBackAsTheyWereAfterARestart) {
    const PageShown mortgage = {{IDC_SALE_PRICE, "250,000"}, {IDC_PERCENT_DOWN, "10"},
                                {IDC_YEARS, "25"},           {IDC_RATE, "4.5"},
                                {IDC_CURRENCY, "pound"},     {IDC_SHOW_AMORTIZATION, "ticked"}};
    const PageShown loan = {{IDC_LOAN_AMOUNT, "12000"}, {IDC_YEARS, "3"},
                            {IDC_RATE, "7.9"},          {IDC_PERIODICITY, "Weekly"},
                            {IDC_CURRENCY, "pound"},    {IDC_SHOW_AMORTIZATION, "clear"}};
    Fill(&m_window.m_pageMortgage, mortgage);
    Fill(&m_window.m_pageLoan, loan);

    const auto restarted = Restart(m_window);
    EXPECT_EQ(Shown(&restarted->m_pageMortgage), mortgage);
    EXPECT_EQ(Shown(&restarted->m_pageLoan), loan);
    // The mortgage tab is in front, as at every start.
    EXPECT_EQ(restarted->m_sheet->currentWidget(), &restarted->m_pageMortgage);

    // "Calculate" reports what the restored fields say.
    restarted->m_sheet->setCurrentWidget(&restarted->m_pageLoan);
    EXPECT_EQ(CalculateExpectingReport(&restarted->m_pageLoan),
              CLoanCalculator(12000.0, 7.9, 3, Weekly)
                  .BuildReport(CurrencySymbolFromName("pound"), false));

    // A third start shows the same again.
    const auto third = Restart(*restarted);
    EXPECT_EQ(Shown(&third->m_pageMortgage), mortgage);
    EXPECT_EQ(Shown(&third->m_pageLoan), loan);
}

// A page read for a report is remembered at once: a program that ends
// without closing its window (a crash) loses nothing read. A page that cannot
// be read is not remembered then.
TEST_F(RememberedTest, CalculateRemembersThePageItReadsAtOnce) {
    Type(&m_window.m_pageMortgage, IDC_RATE, "6.25");
    CalculateExpectingReport(&m_window.m_pageMortgage);
    Type(&m_window.m_pageMortgage, IDC_YEARS, "abc");
    CalculateExpectingMessage(&m_window.m_pageMortgage);

    const auto afterACrash = Start();
    PageShown expected = kMortgageDefaults;
    expected[IDC_RATE] = "6.25";
    EXPECT_EQ(Shown(&afterACrash->m_pageMortgage), expected);
    EXPECT_EQ(Shown(&afterACrash->m_pageLoan), kLoanDefaults);
}

// Each stored value is read by the rules its page reads the field with; one
// that no longer reads, or names an entry the list lacks, is dropped without
// a word (the guard fails on any message box) and its field shows its default.
TEST_F(RememberedTest, StoredValuesThatNoLongerReadAreDroppedAndTheOthersKept) {
    const struct {
        const char* key;
        QVariant stored;
        bool loanPage;
        int id;
        const char* shown;
    } cases[] = {
        {"Mortgage/salePrice", "250,000", false, IDC_SALE_PRICE, "250,000"},
        {"Mortgage/percentDown", "12abc", false, IDC_PERCENT_DOWN, "12abc"},
        {"Mortgage/years", "abc", false, IDC_YEARS, "20"},
        {"Mortgage/rate", "", false, IDC_RATE, "5"},
        {"Mortgage/currency", "yen", false, IDC_CURRENCY, "dollar"},
        {"Mortgage/showAmortization", "maybe", false, IDC_SHOW_AMORTIZATION, "clear"},
        {"Loan/loanAmount", "1e4", true, IDC_LOAN_AMOUNT, "1e4"},
        {"Loan/years", "99999999999", true, IDC_YEARS, "15"},
        {"Loan/rate", QStringList{"7", "5"}, true, IDC_RATE, "8"},
        {"Loan/periodicity", "weekly", true, IDC_PERIODICITY, "Monthly"},
        {"Loan/currency", "pound", true, IDC_CURRENCY, "pound"},
        {"Loan/showAmortization", "true", true, IDC_SHOW_AMORTIZATION, "ticked"},
    };
    {
        QSettings settings;
        for (const auto& c : cases) {
            settings.setValue(c.key, c.stored);
        }
    }
    const auto started = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QWidget* page =
            c.loanPage ? static_cast<QWidget*>(&started->m_pageLoan) : &started->m_pageMortgage;
        EXPECT_EQ(Shown(page)[c.id], c.shown);
    }
    // The mortgage's years: the page's unsigned reading takes "-5".
    QSettings().setValue("Mortgage/years", "-5");
    EXPECT_EQ(Shown(&Start()->m_pageMortgage)[IDC_YEARS], "-5");
}

TEST_F(RememberedTest,
       ASettingsFileOfGarbageStartsOnTheDefaultsKeepsWhatReadsAndIsReplacedAtTheNextClose) {
    QByteArray garbage(4096, '\0');
    QRandomGenerator generator(2024);
    for (char& byte : garbage) {
        byte = static_cast<char>(generator.bounded(256));
    }
    // Among the noise, groups and values of the program's own names.
    garbage.append("\n[Mortgage]\nyears=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n"
                   "currency=@ByteArray(\\xff\\xfe)\nrate=@Rect(1 2 3\n[Loan\nyears\n"
                   "[MainWindow]\nposition=@Point(x y)\n[ReportWindow]\ngeometry=@@@\n"
                   // and one good value, which is kept.
                   "[Loan]\ncurrency=pound\n");
    ASSERT_TRUE(TemporarySettings::ReplaceFile(garbage));
    const auto started = Start();
    EXPECT_EQ(Shown(&started->m_pageMortgage), kMortgageDefaults);
    PageShown loan = kLoanDefaults;
    loan[IDC_CURRENCY] = "pound";
    EXPECT_EQ(Shown(&started->m_pageLoan), loan);
    EXPECT_EQ(CalculateExpectingReport(&started->m_pageMortgage),
              CMortgagePaymentCalculator(150000.0, 5.0, 20, Monthly, 15.0).BuildReport("$", false));

    Type(&started->m_pageLoan, IDC_YEARS, "7");
    const auto restarted = Restart(*started);
    EXPECT_EQ(Shown(&restarted->m_pageLoan)[IDC_YEARS], "7");
}

TEST_F(RememberedTest, ResetToDefaultsShowsTheDefaultsAndForgetsWhatWasStored) {
    Fill(&m_window.m_pageMortgage, {{IDC_YEARS, "30"}, {IDC_CURRENCY, "pound"}});
    Fill(&m_window.m_pageLoan, {{IDC_PERIODICITY, "Quarterly"}, {IDC_SHOW_AMORTIZATION, "ticked"}});
    const auto running = Restart(m_window);
    ASSERT_EQ(Shown(&running->m_pageMortgage)[IDC_CURRENCY], "pound");
    PlannerWindow* planner = OpenPlanner(*running);
    ASSERT_NE(planner, nullptr);
    Input<QLineEdit>(planner, "overpayment")->setText("200");

    QAction* reset = FileAction(*running, "&Reset to defaults");
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Shown(&running->m_pageMortgage), kMortgageDefaults);
    EXPECT_EQ(Shown(&running->m_pageLoan), kLoanDefaults);
    // The planner, filled from the old values, is closed.
    EXPECT_EQ(running->m_pPlanner, nullptr);
    // The reset pages are what "Calculate" reads.
    EXPECT_EQ(CalculateExpectingReport(&running->m_pageMortgage),
              CMortgagePaymentCalculator(150000.0, 5.0, 20, Monthly, 15.0).BuildReport("$", false));

    const auto restarted = Restart(*running);
    EXPECT_EQ(Shown(&restarted->m_pageMortgage), kMortgageDefaults);
    EXPECT_EQ(Shown(&restarted->m_pageLoan), kLoanDefaults);
    PlannerWindow* reopened = OpenPlanner(*restarted);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Input<QLineEdit>(reopened, "overpayment")->text(), "");
}

// --- Where the windows stand ---

TEST_F(RememberedTest, TheMainWindowOpensWhereItClosedWhenThatIsOnTheScreen) {
    const QPoint centred = m_window.pos();
    const QRect area = m_window.screen()->availableGeometry();
    const QPoint moved = area.topLeft() + QPoint(7, 9);
    ASSERT_NE(moved, centred);
    m_window.move(moved);

    const auto restarted = Restart(m_window);
    EXPECT_EQ(restarted->pos(), moved);
    EXPECT_EQ(restarted->size(), m_window.size());

    // A place no longer on any screen (a screen gone, a smaller resolution).
    restarted->move(area.bottomRight() - QPoint(10, 10));
    EXPECT_EQ(Restart(*restarted)->pos(), centred);
}

TEST_F(RememberedTest, TheReportWindowOpensWithTheSizeAndPlaceTheLastOneClosedWith) {
    const QRect area = m_window.screen()->availableGeometry();
    const QRect chosen(area.topLeft() + QPoint(20, 30), QSize(500, 380));
    QSize opened;
    QSize browserMargins; // from the browser's bottom right corner to the window's
    QRect seen;
    const auto margins = [](const CReportDialog* window) {
        return window->size() -
               QSize(window->Browser().geometry().right(), window->Browser().geometry().bottom());
    };
    const auto report = [&](const std::function<void(CReportDialog*)>& handle) {
        ModalDialogGuard::Expect([&](QWidget* dialog) {
            auto* window = qobject_cast<CReportDialog*>(dialog);
            ASSERT_NE(window, nullptr);
            handle(window);
            window->reject();
        });
        Press(&m_window.m_pageMortgage);
    };
    report([&](CReportDialog* window) {
        opened = window->size();
        browserMargins = margins(window);
        window->setGeometry(chosen);
    });
    report([&](CReportDialog* window) {
        seen = window->geometry();
        // The browser follows the restored size.
        EXPECT_EQ(margins(window), browserMargins);
    });
    EXPECT_EQ(seen, chosen);

    // Random bytes stored as its geometry: it opens as the first one did.
    QByteArray random(48, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random) {
        byte = static_cast<char>(generator.bounded(256));
    }
    QSettings().setValue("ReportWindow/geometry", QString::fromLatin1(random.toBase64()));
    report([&](CReportDialog* window) { seen = QRect(window->pos(), window->size()); });
    EXPECT_EQ(seen.size(), opened);
}

// --- The repayment planner ---

TEST_F(RememberedTest, ThePlannersWhatIfInputsSurviveClosingAndAReStart) {
    Show(&m_window.m_pageLoan);
    PlannerWindow* planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    Input<QLineEdit>(planner, "regularPayment")->setText("2500");
    Input<QLineEdit>(planner, "overpayment")->setText("200");
    Input<QSpinBox>(planner, "overpaymentFrom")->setValue(13);
    planner->WhatIfPanel()->AddLumpSum();
    planner->WhatIfPanel()->LumpSums()->item(0, 1)->setText("5000");
    Input<QRadioButton>(planner, "lowerPayment")->setChecked(true);
    Input<QCheckBox>(planner, "wholePennies")->setChecked(true);
    // The start date and how interest and allowance years are counted, with
    // a lump sum given as the month its payment falls in.
    Input<QLineEdit>(planner, "startDate")->setText("2025-03-15");
    Input<QComboBox>(planner, "interestBasis")->setCurrentText("Daily, actual/365");
    Input<QComboBox>(planner, "allowanceYear")->setCurrentText("Calendar years");
    planner->WhatIfPanel()->AddLumpSum();
    planner->WhatIfPanel()->LumpSums()->item(1, 0)->setText("2026-12");
    planner->WhatIfPanel()->LumpSums()->item(1, 1)->setText("750");
    ClosePlanner(m_window);

    const auto expectRestored = [](PlannerWindow* reopened) {
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(Input<QLineEdit>(reopened, "regularPayment")->text(), "2500");
        EXPECT_EQ(Input<QLineEdit>(reopened, "overpayment")->text(), "200");
        EXPECT_EQ(Input<QSpinBox>(reopened, "overpaymentFrom")->value(), 13);
        EXPECT_EQ(Input<QLineEdit>(reopened, "startDate")->text(), "2025-03-15");
        EXPECT_EQ(Input<QComboBox>(reopened, "interestBasis")->currentText(), "Daily, actual/365");
        EXPECT_EQ(Input<QComboBox>(reopened, "allowanceYear")->currentText(), "Calendar years");
        QTableWidget* lumps = reopened->WhatIfPanel()->LumpSums();
        ASSERT_EQ(lumps->rowCount(), 2);
        EXPECT_EQ(lumps->item(0, 0)->text(), "12");
        EXPECT_EQ(lumps->item(0, 1)->text(), "5000");
        EXPECT_EQ(lumps->item(1, 0)->text(), "2026-12");
        EXPECT_TRUE(Input<QRadioButton>(reopened, "lowerPayment")->isChecked());
        EXPECT_FALSE(Input<QRadioButton>(reopened, "shortenTerm")->isChecked());
        // The plan shown is computed from the restored inputs.
        const PlannerExtras& extras = reopened->ResultInputs().extras;
        EXPECT_EQ(extras.regularPayment, std::optional<double>(2500.0));
        EXPECT_EQ(extras.overpayment, 200.0);
        ASSERT_EQ(extras.lumpSums.size(), 2u);
        EXPECT_EQ(extras.lumpSums[0].period, 12);
        EXPECT_EQ(extras.lumpSums[0].amount, 5000.0);
        EXPECT_EQ(extras.lumpSums[1].period, 21); // December 2026, 21 months after March 2025
        EXPECT_EQ(extras.mode, PlannerOverpaymentMode::LowerPayment);
        EXPECT_TRUE(extras.wholePennies);
        EXPECT_EQ(extras.startDate, (CalendarDate{2025, 3, 15}));
        EXPECT_EQ(extras.interestBasis, InterestBasis::Daily);
        EXPECT_EQ(extras.allowanceYear, AllowanceYear::Calendar);
    };
    expectRestored(OpenPlanner(m_window));

    // Opened from the other page, and after a restart, they are the same.
    ClosePlanner(m_window);
    Show(&m_window.m_pageMortgage);
    expectRestored(OpenPlanner(m_window));
    const auto restarted = Restart(m_window);
    expectRestored(OpenPlanner(*restarted));
}

// The planner's own terms come back when it opens from the page terms it was
// last opened from; from other terms, it shows the page's.
TEST_F(RememberedTest, ThePlannersTermsComeBackOnlyFromTheSamePageTerms) {
    PlannerWindow* planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    Edit(planner->TermsPanel(), IDC_RATE)->setText("6.5");
    List(planner->TermsPanel(), IDC_CURRENCY)->setCurrentText("euro");
    ClosePlanner(m_window);

    // The same page terms, though typed otherwise: "5.0" reads as 5.
    Type(&m_window.m_pageMortgage, IDC_RATE, "5.0");
    planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(Edit(planner->TermsPanel(), IDC_RATE)->text(), "6.5");
    EXPECT_EQ(List(planner->TermsPanel(), IDC_CURRENCY)->currentText(), "euro");
    EXPECT_EQ(planner->ResultInputs().terms.annualRate, 6.5);
    EXPECT_EQ(planner->ResultInputs().terms.currency, "euro");
    ClosePlanner(m_window);

    // Other page terms: the page's.
    Type(&m_window.m_pageMortgage, IDC_RATE, "4");
    planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(Edit(planner->TermsPanel(), IDC_RATE)->text(), "4");
    EXPECT_EQ(List(planner->TermsPanel(), IDC_CURRENCY)->currentText(), "dollar");
    EXPECT_EQ(planner->ResultInputs().terms.annualRate, 4.0);
    ClosePlanner(m_window);

    // The loan page has terms of its own kind.
    Show(&m_window.m_pageLoan);
    planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->TermsPanel()->Kind(), LoanKind::Loan);
    EXPECT_EQ(Edit(planner->TermsPanel(), IDC_LOAN_AMOUNT)->text(), "250000");
}

TEST_F(RememberedTest, StoredPlannerInputsThatDoNotReadAreDroppedAndTheOthersKept) {
    {
        QSettings settings;
        settings.setValue("Planner/WhatIf/overpayment", "lots");
        settings.setValue("Planner/WhatIf/overpaymentFrom", "0");
        settings.setValue("Planner/WhatIf/lumpSums", QStringList{"x", "1000"});
        settings.setValue("Planner/WhatIf/interestOnly", "10000");
        settings.setValue("Planner/WhatIf/wholePennies", "true");
        settings.setValue("Planner/WhatIf/startDate", "15/03/2025");
        settings.setValue("Planner/WhatIf/interestBasis", "Hourly");
        settings.setValue("Planner/WhatIf/rateChanges", QStringList{"2027-04", "6"});
    }
    PlannerWindow* planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(Input<QLineEdit>(planner, "overpayment")->text(), "");
    EXPECT_EQ(Input<QSpinBox>(planner, "overpaymentFrom")->value(), 1);
    EXPECT_EQ(planner->WhatIfPanel()->LumpSums()->rowCount(), 0);
    EXPECT_EQ(Input<QLineEdit>(planner, "interestOnly")->text(), "10000");
    EXPECT_TRUE(Input<QCheckBox>(planner, "wholePennies")->isChecked());
    EXPECT_EQ(Input<QLineEdit>(planner, "startDate")->text(), "");
    EXPECT_EQ(Input<QComboBox>(planner, "interestBasis")->currentText(), "Per payment period");
    // A period given as a date reads only with the start date it was given with.
    EXPECT_EQ(planner->WhatIfPanel()->RateChanges()->rowCount(), 0);
    EXPECT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
}

TEST_F(RememberedTest, ThePlannerOpensWithTheGeometryItClosedWith) {
    PlannerWindow* planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    const QSize opened = planner->size();
    const QRect area = planner->screen()->availableGeometry();
    // Wider, and elsewhere; not lower, as the planner needs all its height.
    // (Never narrower than the layout allows, whatever style earlier tests left.)
    const QSize wider = opened.expandedTo(planner->minimumSizeHint()) + QSize(10, 0);
    if (wider.width() + 15 > area.width()) {
        // Only where a style or font left by an earlier test in the same
        // process makes the planner wider than the offscreen screen.
        GTEST_SKIP() << "the planner does not fit on this screen in the current style";
    }
    const QRect chosen(area.topLeft() + QPoint(15, 25), wider);
    ASSERT_TRUE(area.contains(QRect(chosen.topLeft(), QSize(chosen.width(), 1))));
    planner->setGeometry(chosen);
    ClosePlanner(m_window);

    planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->geometry(), chosen);
    ClosePlanner(m_window);

    QSettings().setValue("Planner/geometry", "not a geometry");
    planner = OpenPlanner(m_window);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->size(), opened);
}

} // namespace
