// Every window by keyboard alone, as a keyboard-only user meets it under each
// style the desktop may have: where the focus is when the window opens, where
// Tab takes it (said as a screen reader names each control), that Tab and
// Shift+Tab leave every control (no table or field keeps them), and the keys
// of the window's commands.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QWindow>

#include "app_test_fixture.h"
#include "platform/shell_open.h"
#include "res/page_templates.h"
#include "scoped_look.h"
#include "ui/deals/current_deal_panel.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_overpayments_panel.h"
#include "ui/hyperlink.h"
#include "ui/page_preview.h"
#include "ui/planner/plan_statement_dialog.h"
#include "ui/planner/planner_goal_panel.h"
#include "ui/planner/planner_terms_panel.h"
#include "ui/planner/planner_what_if_panel.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/schedule_table_model.h"

namespace {

// The control the focus is in: a spin box rather than its own line edit.
QWidget* Control(QWidget* focus) {
    if (focus != nullptr && qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) != nullptr) {
        return focus->parentWidget();
    }
    return focus;
}

// What a screen reader names the control: the name given it, else what its
// accessibility interface says (a button's text, a page field's label), for
// a tab bar its current tab. Without a closing colon: the walk is about
// where the focus goes, the form of the names is the accessibility tests'.
std::string Heard(QWidget* widget) {
    widget = Control(widget);
    if (widget == nullptr) {
        return "(nothing)";
    }
    QString name = widget->accessibleName();
    if (name.isEmpty()) {
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget)) {
            name = node->text(QAccessible::Name);
            if (name.isEmpty() && node->focusChild() != nullptr) {
                name = node->focusChild()->text(QAccessible::Name);
            }
        }
    }
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.isEmpty() ? std::string("(unnamed ") + widget->metaObject()->className() + ")"
                          : name.toStdString();
}

// Names a screen reader says, in order.
using Names = std::vector<std::string>;

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, key, modifiers);
}

// The controls the focus visits with count presses of Tab (or Shift+Tab),
// by the names a screen reader says.
Names Walk(std::size_t count, bool forwards = true) {
    Names heard;
    for (std::size_t i = 0; i < count; ++i) {
        Press(Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
        heard.push_back(Heard(QApplication::focusWidget()));
    }
    return heard;
}

// Tab reaches the chosen button of a group of radio buttons; the arrow keys
// choose another.
bool IsUncheckedRadio(const QWidget* widget) {
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    return radio != nullptr && radio->autoExclusive() && !radio->isChecked();
}

// Every control of window that Tab may stop at now: shown, enabled and
// taking the focus by Tab itself (not through another control).
std::vector<QWidget*> TabStops(QWidget* window) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->focusProxy() == nullptr && !IsUncheckedRadio(widget)) {
            stops.push_back(widget);
        }
    }
    return stops;
}

// From every control Tab goes round every stop of the window once and comes
// back; so does Shift+Tab. A control that keeps Tab (a table moving from cell
// to cell) or a stop the round misses fails, named.
void ExpectNoTraps(QWidget* window) {
    const std::vector<QWidget*> stops = TabStops(window);
    ASSERT_GT(stops.size(), 1u);
    const int count = static_cast<int>(stops.size());
    for (const bool forwards : {true, false}) {
        for (QWidget* start : stops) {
            start->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(Control(QApplication::focusWidget()), start) << Heard(start);
            int presses = 0;
            do {
                Press(Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
                ++presses;
            } while (Control(QApplication::focusWidget()) != start && presses <= count);
            EXPECT_EQ(presses, count)
                << (forwards ? "Tab" : "Shift+Tab") << " from " << Heard(start)
                << " does not go round the window's " << count << " controls once";
        }
    }
}

bool MakeActive(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Every keyboard test runs under Fusion, and under Adwaita when the desktop
// has it: styles differ in what takes the focus (a style may skip buttons).
class KeyboardTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!QStyleFactory::keys().contains(GetParam(), Qt::CaseInsensitive)) {
            ASSERT_STRNE(GetParam(), "Fusion");
            GTEST_SKIP() << GetParam() << " is not installed";
        }
        m_look = std::make_unique<ScopedLook>(GetParam());
        m_window = std::make_unique<CCalculatorDlg>();
        m_window->OpenWithoutWaiting();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(MakeActive(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_look.reset();
    }

    PlannerWindow* OpenPlanner() {
        m_window->OnToolsPlanner();
        PlannerWindow* planner = m_window->m_pPlanner;
        EXPECT_NE(planner, nullptr);
        if (planner != nullptr) {
            EXPECT_TRUE(WaitForPlannerResult(planner));
            EXPECT_TRUE(MakeActive(planner));
        }
        return planner;
    }

    DealComparisonWindow* OpenDeals() {
        m_window->OnToolsCompareDeals();
        DealComparisonWindow* deals = m_window->m_pDeals;
        EXPECT_NE(deals, nullptr);
        if (deals != nullptr) {
            EXPECT_TRUE(QTest::qWaitFor([deals] { return !deals->IsBusy(); }, 10000));
            EXPECT_TRUE(MakeActive(deals));
        }
        return deals;
    }

    // The report window of the page in front, opened by "Calculate" and
    // handed to use while it is open; closed afterwards.
    void WithReport(const std::function<void(CReportDialog*)>& use) {
        bool opened = false;
        ModalDialogGuard::Expect([&](QWidget* dialog) {
            auto* report = qobject_cast<CReportDialog*>(dialog);
            ASSERT_NE(report, nullptr) << dialog->metaObject()->className();
            opened = true;
            ASSERT_TRUE(MakeActive(report));
            use(report);
            if (report->isVisible()) {
                report->reject();
            }
        });
        CalculateButton(m_window->m_sheet->currentWidget())->click();
        EXPECT_TRUE(opened);
    }

    // The first field of the page at index (0: Mortgage, 1: Loan).
    QWidget* FieldOf(int index) const {
        return static_cast<CPropertyPage*>(m_window->m_sheet->widget(index))->FirstInput();
    }

    std::unique_ptr<ScopedLook> m_look;
    std::unique_ptr<CCalculatorDlg> m_window;
};

INSTANTIATE_TEST_SUITE_P(Styles, KeyboardTest, testing::Values("Fusion", "Adwaita"));

// --- Where the focus starts and where Tab takes it ---

struct PageWalk {
    bool loanPage;
    std::string first;
    Names tabs;
};

TEST_P(KeyboardTest, TheMainWindowOpensOnTheFirstFieldAndTabFollowsThePage) {
    EXPECT_EQ(Heard(QApplication::focusWidget()), "Sale Price of Home");

    const PageWalk walks[] = {
        {false,
         "Sale Price of Home",
         {"Percentage Down, %", "Length of mortgage, years", "Interest rate, %", "Currency",
          "Show amortization", "Calculate", "Mortgage", "Click HERE for more...",
          "Sale Price of Home"}},
        {true,
         "Loan amount",
         {"Length of loan, years", "Annual interest rate, %", "Pay periodicity", "Currency",
          "Show amortization", "Calculate", "Loan", "Click HERE for more...", "Loan amount"}},
    };
    for (const PageWalk& walk : walks) {
        SCOPED_TRACE(walk.first);
        CPaymentPage* page = walk.loanPage ? static_cast<CPaymentPage*>(&m_window->m_pageLoan)
                                           : &m_window->m_pageMortgage;
        m_window->m_sheet->setCurrentWidget(page);
        page->FirstInput()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Heard(QApplication::focusWidget()), walk.first);
        EXPECT_EQ(Walk(walk.tabs.size()), walk.tabs);
        // Back again: the same controls the other way round.
        Names back(walk.tabs.rbegin() + 1, walk.tabs.rend());
        back.push_back(walk.tabs.back());
        EXPECT_EQ(Walk(back.size(), false), back);
    }
}

TEST_P(KeyboardTest, TheReportWindowGoesFromTheReportThroughItsButtonsAsTheyStand) {
    WithReport([](CReportDialog* report) {
        // "Close", the default, has the focus: Enter closes the window.
        EXPECT_EQ(Heard(QApplication::focusWidget()), "Close");
        EXPECT_EQ(Walk(5),
                  Names({"Report", "Print Preview...", "Print...", "Save as...", "Close"}));
        ExpectNoTraps(report);
    });
}

TEST_P(KeyboardTest, ThePlannerOpensOnItsFirstFieldAndTabFollowsTheScreen) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(Heard(QApplication::focusWidget()), "Sale Price of Home");
    const Names expected = {"Percentage Down, %",
                            "Length of mortgage, years",
                            "Interest rate, %",
                            "Currency",
                            "Start date",
                            "Interest",
                            "Regular payment",
                            "Regular overpayment",
                            "From period",
                            "To period",
                            "Lump sums",
                            "Add lump sum",
                            "Remove lump sum",
                            "Rate changes",
                            "Add rate change",
                            "Remove rate change",
                            "Interest-only part",
                            "Shorten the term",
                            "Whole pennies",
                            "Overpayment allowance, % a year",
                            "Allowance for the first years",
                            "Count years",
                            "Find",
                            "Schedule",
                            "Export...",
                            "Print...",
                            "Print Preview...",
                            "Statement...",
                            "Close",
                            "Sale Price of Home"};
    EXPECT_EQ(Walk(expected.size()), expected);

    // A goal's targets and Apply, once there is an answer to apply, come
    // between the goal and the schedule.
    QComboBox* goal = planner->GoalPanel()->Unknown();
    goal->setCurrentIndex(goal->findText("Lump sum to be repaid by period"));
    planner->findChild<QLineEdit*>("goalLumpPeriod")->setText("24");
    planner->findChild<QLineEdit*>("goalByPeriod")->setText("216");
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_TRUE(planner->GoalPanel()->ApplyButton()->isEnabled());
    goal->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(4), Names({"In period", "Repaid by period", "Apply", "Schedule"}));
}

TEST_P(KeyboardTest, TheDealComparisonOpensOnItsFirstFieldAndTabFollowsTheScreen) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(Heard(QApplication::focusWidget()), "Amount to borrow or remortgage");
    const Names expected = {"Term, years",     "Compare over, months",
                            "Currency",        "After a shorter fix, remortgage at, %",
                            "Remortgage fee",  "Regular overpayment a month",
                            "From month",      "To month",
                            "Lump sums",       "Add lump sum",
                            "Remove lump sum", "Shorten the term",
                            "Whole pennies",   "I have a current deal",
                            "Deals",           "Add deal",
                            "Remove deal",     "Duplicate deal",
                            "Comparison",      "Open...",
                            "Save...",         "Export...",
                            "Print...",        "Print Preview...",
                            "Close",           "Amount to borrow or remortgage"};
    EXPECT_EQ(Walk(expected.size()), expected);
}

// --- No traps ---

TEST_P(KeyboardTest, TabLeavesEveryControlOfTheMainWindow) {
    for (CPaymentPage* page : {static_cast<CPaymentPage*>(&m_window->m_pageMortgage),
                               static_cast<CPaymentPage*>(&m_window->m_pageLoan)}) {
        SCOPED_TRACE(page->Caption().toStdString());
        m_window->m_sheet->setCurrentWidget(page);
        ExpectNoTraps(m_window.get());
    }
}

// The tables hold rows (a trap shows only where there are cells to move
// to), and the goal shows its targets and Apply.
TEST_P(KeyboardTest, TabLeavesEveryControlOfThePlanner) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    planner->WhatIfPanel()->AddLumpSum();
    planner->WhatIfPanel()->AddLumpSum();
    planner->WhatIfPanel()->AddRateChange();
    QComboBox* goal = planner->GoalPanel()->Unknown();
    goal->setCurrentIndex(goal->findText("Lump sum to be repaid by period"));
    ASSERT_TRUE(WaitForPlannerResult(planner));
    ASSERT_GT(planner->ScheduleModel()->rowCount(), 2);
    ExpectNoTraps(planner);
}

TEST_P(KeyboardTest, TabLeavesEveryControlOfTheDealComparison) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->OverpaymentsPanel()->AddLumpSum();
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([deals] { return !deals->IsBusy(); }, 10000));
    ExpectNoTraps(deals);
}

// --- The keys of the windows' commands ---

// A dialog the key must open, answered by closing it.
template <typename Dialog> bool ExpectOpens(const std::function<void()>& press) {
    bool opened = false;
    ModalDialogGuard::Expect([&opened](QWidget* dialog) {
        opened = qobject_cast<Dialog*>(dialog) != nullptr;
        EXPECT_TRUE(opened) << dialog->metaObject()->className();
        static_cast<QDialog*>(dialog)->reject();
    });
    press();
    return opened;
}

TEST_P(KeyboardTest, ThePlannerPrintsExportsAndClosesByItsKeys) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    EXPECT_TRUE(ExpectOpens<QPrintDialog>([] { Press(Qt::Key_P, Qt::ControlModifier); }));
    ASSERT_TRUE(MakeActive(planner));
    EXPECT_TRUE(ExpectOpens<QFileDialog>([] { Press(Qt::Key_S, Qt::ControlModifier); }));
    ASSERT_TRUE(MakeActive(planner));

    // Esc in a cell being edited leaves the cell, not the window.
    planner->WhatIfPanel()->AddLumpSum();
    QTableWidget* lumps = planner->WhatIfPanel()->LumpSums();
    Press(Qt::Key_F2);
    ASSERT_NE(QApplication::focusWidget(), lumps) << "no cell is being edited";
    QTest::keyClicks(QApplication::focusWidget(), "777");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(planner->isVisible());
    EXPECT_EQ(lumps->item(0, 1)->text(), "1000");

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closers[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier},
                   {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.name);
        QPointer<PlannerWindow> open =
            m_window->m_pPlanner ? m_window->m_pPlanner.data() : OpenPlanner();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(MakeActive(open));
        Press(closer.key, closer.modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(open, nullptr);
        EXPECT_TRUE(m_window->isVisible());
    }
}

// Ctrl+Q ends the application from any of its windows, as File > Exit does
// (the tool windows close with it), but not while a report window blocks them.
TEST_P(KeyboardTest, CtrlQQuitsFromEveryWindowButABlockingReport) {
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    WithReport([](CReportDialog* report) {
        Press(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(report->isVisible());
    });
    ASSERT_TRUE(MakeActive(m_window.get()));
    EXPECT_EQ(finished.count(), 0);

    QPointer<PlannerWindow> planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    QPointer<DealComparisonWindow> deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    Press(Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(planner, nullptr);
    EXPECT_EQ(deals, nullptr);
}

// --- Mnemonics ---

// The letter of a text's mnemonic ("Sale &Price" gives P), or none.
QChar MnemonicOf(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QChar() : QChar(key[0].key());
}

// A control that Alt with a letter reaches, as the user sees it: a button
// (pressed by it), a field's label (the focus goes to the field), a menu of
// the menu bar (it opens), a tab (its page comes to the front) or a link (it
// opens).
struct Mnemonic {
    QString text;
    QWidget* owner;
    QWidget* target; // what the letter reaches: the button, the field, the menu, the tabs, the link
    int tab = -1;    // which of the tabs
};

std::vector<Mnemonic> MnemonicsShown(QWidget* window) {
    std::vector<Mnemonic> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // (A table's corner button, which selects every cell, is the table's.)
            if (qobject_cast<QAbstractItemView*>(button->parentWidget()) == nullptr) {
                shown.push_back({button->text(), button, button});
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget);
                   label && (label->buddy() || label->text().endsWith(QLatin1Char(':')))) {
            // A field's label (its text ends in a colon) names its field as its buddy.
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            shown.push_back({label->text(), label, label->buddy()});
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* menu : bar->actions()) {
                shown.push_back({menu->text(), bar, menu->menu()});
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                shown.push_back({tabs->tabText(i), tabs, tabs, i});
            }
        } else if (auto* link = qobject_cast<CHyperLink*>(widget)) {
            shown.push_back({link->LinkText(), link, link});
        }
    }
    return shown;
}

// Every menu and button of window has a mnemonic, and so does every label of
// a field except those named in unmarked (more controls than letters); no
// letter is taken twice. Each menu's entries have letters of their own.
void ExpectMnemonicsUnique(QWidget* window, const QStringList& unmarked = {}) {
    std::map<QChar, QStringList> taken;
    for (const Mnemonic& m : MnemonicsShown(window)) {
        const QChar letter = MnemonicOf(m.text);
        const bool label = qobject_cast<QLabel*>(m.owner) != nullptr;
        if (label && unmarked.contains(m.text)) {
            EXPECT_TRUE(letter.isNull()) << m.text.toStdString() << " has a letter after all";
            continue;
        }
        EXPECT_FALSE(letter.isNull()) << '"' << m.text.toStdString() << "\" has no mnemonic";
        if (!letter.isNull()) {
            taken[letter].append(m.text);
        }
    }
    for (const auto& [letter, texts] : taken) {
        EXPECT_EQ(texts.size(), 1)
            << "Alt+" << QString(letter).toStdString() << ": " << texts.join(" | ").toStdString();
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* top : bar->actions()) {
            std::map<QChar, int> inMenu;
            for (QAction* entry : top->menu()->actions()) {
                if (!entry->isSeparator()) {
                    const QChar letter = MnemonicOf(entry->text());
                    EXPECT_FALSE(letter.isNull()) << entry->text().toStdString();
                    EXPECT_EQ(++inMenu[letter], 1) << entry->text().toStdString();
                }
            }
        }
    }
}

void PressAlt(QChar letter) {
    Press(static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
}

// Alt with each letter of window does what it says: a label's puts the focus
// in its field, a button's presses it (its click is kept from the window
// here), a menu's opens it, a tab's brings its page to the front with the
// focus in it (the page in front is then put back), a link's opens it as
// Enter does (the opening is recorded, no browser starts). Nothing is typed
// into the field that had the focus.
void ExpectMnemonicsReach(QWidget* window, QLineEdit* field) {
    for (const Mnemonic& m : MnemonicsShown(window)) {
        const QChar letter = MnemonicOf(m.text);
        if (letter.isNull() || m.target == nullptr || !m.target->isEnabled()) {
            continue;
        }
        SCOPED_TRACE(m.text.toStdString());
        ASSERT_TRUE(MakeActive(window)); // a menu that was open had the keyboard
        field->setFocus(Qt::OtherFocusReason);
        const QString typed = field->text();
        if (auto* button = qobject_cast<QAbstractButton*>(m.target)) {
            const QSignalBlocker unheard(button);
            PressAlt(letter);
            EXPECT_TRUE(button->isDown());
            EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
        } else if (auto* menu = qobject_cast<QMenu*>(m.target)) {
            PressAlt(letter);
            EXPECT_EQ(QApplication::activePopupWidget(), menu);
            menu->hide();
        } else if (auto* tabs = qobject_cast<QTabBar*>(m.target)) {
            auto* sheet = qobject_cast<QTabWidget*>(tabs->parentWidget());
            ASSERT_NE(sheet, nullptr);
            const int front = sheet->currentIndex();
            PressAlt(letter);
            EXPECT_EQ(sheet->currentIndex(), m.tab);
            EXPECT_TRUE(sheet->currentWidget()->isAncestorOf(QApplication::focusWidget()));
            sheet->setCurrentIndex(front);
        } else if (auto* link = qobject_cast<CHyperLink*>(m.target)) {
            std::vector<QByteArray> opened;
            DefaultHandlerOpener previous =
                ReplaceDefaultHandlerOpener([&opened](const OpenRequest& request) {
                    opened.push_back(request.target);
                    return true;
                });
            PressAlt(letter);
            ReplaceDefaultHandlerOpener(std::move(previous));
            EXPECT_EQ(opened.size(), 1u);
            EXPECT_EQ(QApplication::focusWidget(), link);
        } else {
            PressAlt(letter);
            EXPECT_EQ(Control(QApplication::focusWidget()), m.target);
        }
        EXPECT_EQ(field->text(), typed);
    }
}

// Alt with a letter that is no mnemonic of window changes nothing: no field
// takes the letter, no list picks the entry it begins, no cell starts to be
// edited with it.
void ExpectOtherAltKeysIdle(QWidget* window, const std::vector<QWidget*>& controls) {
    QString used;
    for (const Mnemonic& m : MnemonicsShown(window)) {
        used += MnemonicOf(m.text);
    }
    for (QWidget* control : controls) {
        SCOPED_TRACE(Heard(control));
        control->setFocus(Qt::OtherFocusReason);
        auto* edit = qobject_cast<QLineEdit*>(control);
        auto* list = qobject_cast<QComboBox*>(control);
        auto* table = qobject_cast<QAbstractItemView*>(control);
        const QString text = edit != nullptr ? edit->text() : QString();
        const int entry = list != nullptr ? list->currentIndex() : -1;
        const QVariant cell = table != nullptr ? table->currentIndex().data() : QVariant();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (used.contains(QLatin1Char(letter))) {
                continue;
            }
            PressAlt(QLatin1Char(letter));
            EXPECT_EQ(Control(QApplication::focusWidget()), control) << "Alt+" << letter;
            if (edit != nullptr) {
                EXPECT_EQ(edit->text(), text) << "Alt+" << letter;
            }
            if (list != nullptr) {
                EXPECT_EQ(list->currentIndex(), entry) << "Alt+" << letter;
            }
            if (table != nullptr) {
                EXPECT_EQ(table->currentIndex().data(), cell) << "Alt+" << letter;
            }
        }
    }
}

TEST_P(KeyboardTest, TheMainWindowsMnemonicsAreUniqueAndReachTheirControls) {
    for (CPaymentPage* page : {static_cast<CPaymentPage*>(&m_window->m_pageMortgage),
                               static_cast<CPaymentPage*>(&m_window->m_pageLoan)}) {
        SCOPED_TRACE(page->Caption().toStdString());
        m_window->m_sheet->setCurrentWidget(page);
        ExpectMnemonicsUnique(m_window.get());
        auto* first = qobject_cast<QLineEdit*>(page->FirstInput());
        ExpectMnemonicsReach(m_window.get(), first);
        ExpectOtherAltKeysIdle(m_window.get(),
                               {static_cast<QWidget*>(first), FindControl(page, IDC_CURRENCY)});
    }
}

// A page brought to the front from the other, by its Alt+letter or a click
// on its tab, has the focus in its first field, where Enter calculates (the
// page's first control is its link, where Enter would open a browser).
TEST_P(KeyboardTest, APageBroughtToTheFrontHasTheFocusInItsFirstField) {
    const struct {
        const char* name;
        int from;
        int to;
        std::function<void()> bring;
    } ways[] = {
        {"Alt+O", 0, 1, [] { PressAlt(QLatin1Char('O')); }},
        {"Alt+M", 1, 0, [] { PressAlt(QLatin1Char('M')); }},
        {"a click on Loan", 0, 1,
         [this] {
             QTabBar* tabs = m_window->m_sheet->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        m_window->m_sheet->setCurrentIndex(way.from);
        FieldOf(way.from)->setFocus(Qt::OtherFocusReason);
        way.bring();
        EXPECT_EQ(m_window->m_sheet->currentIndex(), way.to);
        EXPECT_EQ(Heard(QApplication::focusWidget()), Heard(FieldOf(way.to)));
    }
}

TEST_P(KeyboardTest, TheReportWindowsMnemonicsAreUnique) {
    WithReport([](CReportDialog* report) { ExpectMnemonicsUnique(report); });
}

// The planner shows more fields and buttons than there are letters: every
// button has its letter, and the fields that come first in each part.
TEST_P(KeyboardTest, ThePlannersMnemonicsAreUniqueAndReachTheirControls) {
    const QStringList common = {"Start date:",
                                "Interest:",
                                "Rounding:",
                                "Regular payment:",
                                "From period:",
                                "To period:",
                                "Interest-only part:",
                                "Overpayment allowance, % a year:",
                                "Allowance for the first years:",
                                "Count years:",
                                "In period:"};
    for (const bool loanPage : {false, true}) {
        SCOPED_TRACE(loanPage ? "loan" : "mortgage");
        if (PlannerWindow* open = m_window->m_pPlanner) {
            open->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_window->m_sheet->setCurrentIndex(loanPage ? 1 : 0);
        PlannerWindow* planner = OpenPlanner();
        ASSERT_NE(planner, nullptr);
        // A goal that shows two targets and Apply.
        QComboBox* goal = planner->GoalPanel()->Unknown();
        goal->setCurrentIndex(goal->findText("Lump sum to be repaid by period"));
        planner->findChild<QLineEdit*>("goalLumpPeriod")->setText("24");
        planner->findChild<QLineEdit*>("goalByPeriod")->setText("216");
        ASSERT_TRUE(WaitForPlannerResult(planner));

        QStringList unmarked = common;
        unmarked << (loanPage ? QStringList{"Pay periodicity:", "Currency:"}
                              : QStringList{"Percentage Down, %:", "Currency:"});
        ExpectMnemonicsUnique(planner, unmarked);
        auto* first = qobject_cast<QLineEdit*>(planner->TermsPanel()->FirstField());
        ExpectMnemonicsReach(planner, first);
        ExpectOtherAltKeysIdle(planner, {static_cast<QWidget*>(first),
                                         planner->findChild<QComboBox*>("currency"),
                                         planner->WhatIfPanel()->LumpSums()});
    }
    // The other goals' targets take no letter either.
    QComboBox* goal = m_window->m_pPlanner->GoalPanel()->Unknown();
    for (const char* entry : {"Term at a payment", "Overpayment to save interest"}) {
        goal->setCurrentIndex(goal->findText(entry));
        ExpectMnemonicsUnique(
            m_window->m_pPlanner,
            {"Start date:", "Interest:", "Rounding:", "Regular payment:", "From period:",
             "To period:", "Interest-only part:", "Overpayment allowance, % a year:",
             "Allowance for the first years:", "Count years:", "Payment:", "Interest to save:",
             "Pay periodicity:", "Currency:"});
    }
}

TEST_P(KeyboardTest, TheDealComparisonsMnemonicsAreUniqueAndReachTheirControls) {
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([deals] { return !deals->IsBusy(); }, 10000));
    ExpectMnemonicsUnique(
        deals, {"Compare over, months:", "Currency:", "After a shorter fix, remortgage at, %:",
                "Remortgage fee:", "To month:", "Lump sums:", "Its rate, %:",
                "Months left of its fix:", "Its reversion rate, %:", "Charge for leaving now, %:"});
    auto* first = deals->findChild<QLineEdit*>("amount");
    ExpectMnemonicsReach(deals, first);
    ExpectOtherAltKeysIdle(deals, {static_cast<QWidget*>(first),
                                   deals->findChild<QComboBox*>("currency"), deals->DealsView()});
}

// The planner's statement and a print preview, the windows the planner opens.
TEST_P(KeyboardTest, TheStatementAndThePreviewHaveUniqueMnemonics) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    bool statement = false;
    ModalDialogGuard::Expect([&statement](QWidget* dialog) {
        statement = qobject_cast<PlanStatementDialog*>(dialog) != nullptr;
        ASSERT_TRUE(statement) << dialog->metaObject()->className();
        ExpectMnemonicsUnique(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    planner->OnStatement();
    EXPECT_TRUE(statement);
    bool preview = false;
    ModalDialogGuard::Expect([&preview](QWidget* dialog) {
        preview = qobject_cast<PagePreviewDialog*>(dialog) != nullptr;
        ASSERT_TRUE(preview) << dialog->metaObject()->className();
        ExpectMnemonicsUnique(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    planner->OnPrintPreview();
    EXPECT_TRUE(preview);
}

// --- An ordinary main window ---

// The main window is the application's own window, as the desktop's task
// bar and window switcher list it: not a dialog, attached to no other
// window, blocking none; a screen reader hears a window, not a dialog. Its
// tool windows take input beside it.
TEST_P(KeyboardTest, TheMainWindowIsAnOrdinaryWindowOfTheDesktop) {
    EXPECT_EQ(m_window->windowType(), Qt::Window);
    EXPECT_EQ(m_window->windowModality(), Qt::NonModal);
    EXPECT_FALSE(m_window->isModal());
    EXPECT_EQ(m_window->parentWidget(), nullptr);
    ASSERT_NE(m_window->windowHandle(), nullptr);
    EXPECT_EQ(m_window->windowHandle()->type(), Qt::Window);
    EXPECT_EQ(m_window->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_window.get())->role(), QAccessible::Window);

    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    ASSERT_TRUE(MakeActive(m_window.get()));
    QLineEdit* price = qobject_cast<QLineEdit*>(m_window->m_pageMortgage.FirstInput());
    price->setFocus(Qt::OtherFocusReason);
    price->selectAll();
    QTest::keyClicks(price, "99");
    EXPECT_EQ(price->text(), "99");
    EXPECT_TRUE(planner->isVisible());
}

} // namespace
