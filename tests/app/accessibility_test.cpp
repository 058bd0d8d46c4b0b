// What a screen reader hears: the accessibility tree of both pages, walked
// through the interfaces assistive technology uses, never through the widgets.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyleFactory>

#include "app_test_fixture.h"
#include "platform/input_problem.h"
#include "platform/shell_open.h"
#include "res/page_templates.h"
#include "res/report_dialog_template.h"
#include "scoped_look.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/planner_window.h"

namespace {

struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
};

// The visible children of a page's accessibility node, by control id.
std::multimap<int, Heard> WalkPage(QWidget* page) {
    // Bound controls leave their stand-ins to be deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::multimap<int, Heard> heard;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(page);
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(child->object());
        heard.emplace(widget != nullptr ? ControlId(widget) : 0,
                      Heard{child->role(), child->text(QAccessible::Name),
                            child->text(QAccessible::Description),
                            child->text(QAccessible::Value)});
    }
    return heard;
}

struct Expected {
    int id;
    QAccessible::Role role;
    const char* name;
};

void ExpectHeard(const std::multimap<int, Heard>& heard, const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        bool found = false;
        const auto [first, last] = heard.equal_range(e.id);
        for (auto it = first; it != last; ++it) {
            found = found || (it->second.role == e.role && it->second.name == e.name);
        }
        EXPECT_TRUE(found) << "control " << e.id << ": no " << e.role << " named \"" << e.name
                           << '"';
    }
    // Nothing a user can operate goes unnamed.
    for (const auto& [id, h] : heard) {
        if (h.role == QAccessible::EditableText || h.role == QAccessible::ComboBox ||
            h.role == QAccessible::PushButton || h.role == QAccessible::CheckBox ||
            h.role == QAccessible::Link || h.role == QAccessible::Graphic) {
            EXPECT_FALSE(h.name.isEmpty()) << "control " << id << " with role " << h.role;
        }
    }
}

TEST_F(MainWindowTest, MortgagePageIsHeardByItsLabels) {
    const auto heard = WalkPage(&m_window.m_pageMortgage);
    ExpectHeard(heard, {
                           {IDC_STATIC, QAccessible::Graphic, "Pellmark"},
                           {IDC_MORE_LINK, QAccessible::Link, "Click HERE for more..."},
                           {IDC_SALE_PRICE, QAccessible::EditableText, "Sale Price of Home"},
                           {IDC_PERCENT_DOWN, QAccessible::EditableText, "Percentage Down, %"},
                           {IDC_YEARS, QAccessible::EditableText, "Length of mortgage, years"},
                           {IDC_RATE, QAccessible::EditableText, "Interest rate, %"},
                           {IDC_CURRENCY, QAccessible::ComboBox, "Currency"},
                           {IDC_SHOW_AMORTIZATION, QAccessible::CheckBox, "Show amortization"},
                           {IDOK, QAccessible::PushButton, "Calculate"},
                           {IDC_STATIC, QAccessible::Grouping, "Mortgage Information"},
                       });
    EXPECT_EQ(heard.find(IDC_CURRENCY)->second.value, "dollar");
    EXPECT_EQ(heard.find(IDC_SALE_PRICE)->second.value, "150000");
    EXPECT_EQ(heard.find(IDC_MORE_LINK)->second.description,
              "https://www.example.com/mortgages-uk.shtml");
}

TEST_F(MainWindowTest, LoanPageIsHeardByItsLabels) {
    Show(&m_window.m_pageLoan);
    const auto heard = WalkPage(&m_window.m_pageLoan);
    ExpectHeard(heard, {
                           {IDC_STATIC, QAccessible::Graphic, "Pellmark"},
                           {IDC_MORE_LINK, QAccessible::Link, "Click HERE for more..."},
                           {IDC_LOAN_AMOUNT, QAccessible::EditableText, "Loan amount"},
                           {IDC_YEARS, QAccessible::EditableText, "Length of loan, years"},
                           {IDC_RATE, QAccessible::EditableText, "Annual interest rate, %"},
                           {IDC_PERIODICITY, QAccessible::ComboBox, "Pay periodicity"},
                           {IDC_CURRENCY, QAccessible::ComboBox, "Currency"},
                           {IDC_SHOW_AMORTIZATION, QAccessible::CheckBox, "Show amortization"},
                           {IDOK, QAccessible::PushButton, "Calculate"},
                           {IDC_STATIC, QAccessible::Grouping, "Loan Information"},
                       });
    EXPECT_EQ(heard.find(IDC_PERIODICITY)->second.value, "Monthly");
    EXPECT_EQ(heard.find(IDC_MORE_LINK)->second.description,
              "https://www.example.com/personal-loans-uk.shtml");
}

TEST_F(MainWindowTest, TheLinkOpensThroughItsPressActionAndIsThenVisited) {
    std::vector<QByteArray> opened;
    DefaultHandlerOpener previous = ReplaceDefaultHandlerOpener([&](const OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    QAccessibleInterface* link =
        QAccessible::queryAccessibleInterface(Control(&m_window.m_pageLoan, IDC_MORE_LINK));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->state().linked);
    EXPECT_FALSE(link->state().traversed);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ReplaceDefaultHandlerOpener(std::move(previous));

    EXPECT_EQ(opened, std::vector<QByteArray>{"https://www.example.com/personal-loans-uk.shtml"});
    EXPECT_TRUE(link->state().traversed);
}

TEST_F(MainWindowTest, AListOpensThroughItsActionAndListsItsEntries) {
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Control(&m_window.m_pageLoan, IDC_PERIODICITY));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 1);
    QAccessibleInterface* entries = list->child(0);
    ASSERT_NE(entries, nullptr);
    QStringList names;
    for (int i = 0; i < entries->childCount(); ++i) {
        names << entries->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({"Weekly", "Bi-weekly", "Monthly", "Bi-monthly", "Quarterly",
                                  "Semi-annually", "Annual"}));
    EXPECT_TRUE(list->state().expandable);
    EXPECT_TRUE(list->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

// A page's message about a field that cannot be read stays as the page
// words it; a screen reader hears which field it is about with it.
TEST_F(MainWindowTest, TheMessageForAFieldThatCannotBeReadNamesItToAScreenReader) {
    const struct {
        QWidget* page;
        int id;
        const char* typed;
        const char* shown;
        const char* heard;
    } cases[] = {
        {&m_window.m_pageLoan, IDC_LOAN_AMOUNT, "abc", "Please enter a number.",
         "Loan amount: Please enter a number."},
        {&m_window.m_pageLoan, IDC_YEARS, "", "Please enter an integer.",
         "Length of loan, years: Please enter an integer."},
        {&m_window.m_pageMortgage, IDC_YEARS, "x", "Please enter a positive integer.",
         "Length of mortgage, years: Please enter a positive integer."},
        {&m_window.m_pageMortgage, IDC_RATE, "?", "Please enter a number.",
         "Interest rate, %: Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        Show(c.page);
        const QString before = Edit(c.page, c.id)->text();
        Type(c.page, c.id, c.typed);
        QString shown;
        QString heard;
        ModalDialogGuard::Expect([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(box);
            heard = said->text(QAccessible::Name) + " | " + said->text(QAccessible::Description);
            box->accept();
        });
        Press(c.page);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(heard.toStdString(), std::string("Quillfen | ") + c.heard);
        Type(c.page, c.id, before);
    }
}

// Every edit field and list of every window's template has a label that
// names it (a window added later adds its template here).
TEST(TemplateLabels, EveryFieldAndListOfEveryTemplateHasItsLabel) {
    for (const DialogTemplate* t : {&MainDialogTemplate(), &MortgagePageTemplate(),
                                    &LoanPageTemplate(), &ReportDialogTemplate()}) {
        for (const ControlTemplate& control : t->controls) {
            if (control.kind != ControlClass::Edit && control.kind != ControlClass::ComboBox) {
                continue;
            }
            int labels = 0;
            for (const LabelTemplate& label : t->labels) {
                labels += label.fieldId == control.id;
            }
            EXPECT_EQ(labels, 1) << "template " << t->id << ", control " << control.id;
        }
    }
}

TEST(ReportWindowAccessibility, TheReportViewIsNamedReport) {
    CReportDialog dlg;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&dlg.Browser());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), "Report");
}

// --- Every window, under each style the desktop may have ---

// One node of a window's accessibility tree, as a screen reader meets it.
struct Node {
    QAccessibleInterface* node;
    QAccessible::Role role;
    QString name;
};

// The nodes of window, depth first. Tables and lists are not entered (a
// schedule has thousands of cells); a drop-down list's entries are its own test.
std::vector<Node> WalkWindow(QWidget* window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<Node> nodes;
    std::vector<QAccessibleInterface*> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        if (node == nullptr || node->state().invisible) {
            continue;
        }
        nodes.push_back({node, node->role(), node->text(QAccessible::Name)});
        if (node->role() == QAccessible::Table || node->role() == QAccessible::List ||
            node->role() == QAccessible::Tree || node->role() == QAccessible::ComboBox) {
            continue;
        }
        for (int i = node->childCount() - 1; i >= 0; --i) {
            pending.push_back(node->child(i));
        }
    }
    return nodes;
}

// The entries of a drop-down list's popup that are selected, by their names.
std::string SelectedEntries(QAccessibleInterface* list) {
    QStringList selected;
    QAccessibleInterface* entries = list->childCount() > 0 ? list->child(0) : nullptr;
    for (int i = 0; entries != nullptr && i < entries->childCount(); ++i) {
        if (entries->child(i)->state().selected) {
            selected << entries->child(i)->text(QAccessible::Name);
        }
    }
    return selected.join(", ").toStdString();
}

// What a screen reader hears of every control of window: a name that does
// not end in a colon (a label's own text keeps its colon; the field it names
// does not); every drop-down list named by its label, its chosen entry its
// value and its selected item, also once another entry is chosen.
void ExpectHeardWithoutColonsAndListsByTheirEntries(QWidget* window) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    int lists = 0;
    for (const Node& n : WalkWindow(window)) {
        if (n.role != QAccessible::StaticText) {
            EXPECT_FALSE(n.name.endsWith(QLatin1Char(':')))
                << "role " << n.role << " named \"" << n.name.toStdString() << '"';
        }
        // A mnemonic's marker is never said ("Loan & Mortgage" is a word).
        static const QRegularExpression marker(QStringLiteral("&\\S"));
        EXPECT_FALSE(n.name.contains(marker))
            << "role " << n.role << " named \"" << n.name.toStdString() << '"';
        auto* list = qobject_cast<QComboBox*>(n.node->object());
        if (list == nullptr || n.role != QAccessible::ComboBox) {
            continue;
        }
        ++lists;
        SCOPED_TRACE(n.name.toStdString());
        EXPECT_EQ(n.name, list->accessibleName()); // its label's name, never its entry
        EXPECT_FALSE(n.name.isEmpty());
        const int chosen = list->currentIndex();
        for (int index : {chosen, (chosen + 1) % list->count(), chosen}) {
            const QSignalBlocker quiet(list); // the window does not recompute
            list->setCurrentIndex(index);
            EXPECT_EQ(n.node->text(QAccessible::Value), list->itemText(index));
            EXPECT_EQ(SelectedEntries(n.node), list->itemText(index).toStdString());
        }
    }
    EXPECT_GT(lists, 0);
}

class ScreenReaderTest : public testing::TestWithParam<const char*> {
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
    }
    void TearDown() override {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_look.reset();
    }

    void ShowLoanPage() { m_window->m_sheet->setCurrentWidget(&m_window->m_pageLoan); }

    PlannerWindow* OpenPlanner() {
        m_window->OnToolsPlanner();
        PlannerWindow* planner = m_window->m_pPlanner;
        EXPECT_NE(planner, nullptr);
        if (planner != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(planner));
            EXPECT_TRUE(WaitForPlannerResult(planner));
        }
        return planner;
    }

    DealComparisonWindow* OpenDeals() {
        m_window->OnToolsCompareDeals();
        DealComparisonWindow* deals = m_window->m_pDeals;
        EXPECT_NE(deals, nullptr);
        if (deals != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(deals));
            EXPECT_TRUE(QTest::qWaitFor([deals] { return !deals->IsBusy(); }, 10000));
        }
        return deals;
    }

    std::unique_ptr<ScopedLook> m_look;
    std::unique_ptr<CCalculatorDlg> m_window;
};

INSTANTIATE_TEST_SUITE_P(Styles, ScreenReaderTest, testing::Values("Fusion", "Adwaita"));

TEST_P(ScreenReaderTest, EveryWindowIsHeardWithoutColonsAndItsListsByTheirEntries) {
    ExpectHeardWithoutColonsAndListsByTheirEntries(m_window.get());
    ShowLoanPage();
    ExpectHeardWithoutColonsAndListsByTheirEntries(m_window.get());
    if (PlannerWindow* planner = OpenPlanner()) {
        ExpectHeardWithoutColonsAndListsByTheirEntries(planner);
        planner->close();
    }
    if (DealComparisonWindow* deals = OpenDeals()) {
        ExpectHeardWithoutColonsAndListsByTheirEntries(deals);
        deals->close();
    }
}

TEST_P(ScreenReaderTest, TheListsAreNamedByTheirLabelsInEveryWindow) {
    ShowLoanPage();
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const struct {
        QWidget* list;
        const char* name;
        const char* value;
    } cases[] = {
        {FindControl(&m_window->m_pageLoan, IDC_CURRENCY), "Currency", "dollar"},
        {FindControl(&m_window->m_pageLoan, IDC_PERIODICITY), "Pay periodicity", "Monthly"},
        {FindControl(&m_window->m_pageMortgage, IDC_CURRENCY), "Currency", "dollar"},
        {planner->findChild<QComboBox*>("currency"), "Currency", "dollar"},
        {planner->findChild<QComboBox*>("periodicity"), "Pay periodicity", "Monthly"},
        {planner->findChild<QComboBox*>("goal"), "Find", "None"},
        {deals->findChild<QComboBox*>("currency"), "Currency", "dollar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.list, nullptr);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c.list);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), c.name);
        EXPECT_EQ(list->text(QAccessible::Value), c.value);
        EXPECT_EQ(SelectedEntries(list), c.value);
    }
}

// A window that reads its inputs as they are typed names the first it
// cannot use in a notice that a screen reader is told of as it appears or
// changes, and marks that field, visibly and in what the field is heard to
// say; once the input is put right, both go.
TEST_P(ScreenReaderTest, ARefusedInputIsAnnouncedAndItsFieldMarked) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const auto plannerDone = [planner] { return WaitForPlannerResult(planner); };
    const auto dealsDone = [deals] {
        return QTest::qWaitFor([deals] { return !deals->IsBusy(); }, 10000);
    };
    const struct {
        QWidget* window;
        std::function<bool()> done;
        const char* first;
        const char* second;
        const char* firstProblem;
        const char* secondProblem;
    } cases[] = {
        {planner, plannerDone, "overpayment", "interestOnly",
         "Regular overpayment: Please enter a number.",
         "Interest-only part: Please enter a number."},
        {deals, dealsDone, "amount", "years",
         "Amount to borrow or remortgage: Please enter a number.",
         "Term, years: Please enter an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        auto* notice = c.window->findChild<ProblemNotice*>("problem");
        auto* first = c.window->findChild<QLineEdit*>(c.first);
        auto* second = c.window->findChild<QLineEdit*>(c.second);
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const QString firstText = first->text();
        const QString secondText = second->text();
        const QSignalSpy announced(notice, &ProblemNotice::Announced);
        const auto marked = [](QLineEdit* field) {
            int signs = 0;
            for (QAction* action : field->actions()) {
                signs += action->isVisible() && !action->icon().isNull();
            }
            return field->property("inputProblem").toBool() && signs == 1;
        };
        const auto described = [](QWidget* field) {
            return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
        };
        const QString firstOwn = described(first); // what the field says of itself
        const QString secondOwn = described(second);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(notice);
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->role(), QAccessible::Notification);

        first->setText("abc");
        ASSERT_TRUE(c.done());
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(said->text(QAccessible::Name).startsWith(c.firstProblem))
            << said->text(QAccessible::Name).toStdString();
        ASSERT_EQ(announced.count(), 1);
        EXPECT_EQ(announced.back().front().toString(), notice->text());
        EXPECT_TRUE(marked(first));
        EXPECT_EQ(described(first), c.firstProblem);

        // Another field at fault: the notice is said again, the mark moves.
        first->setText(firstText);
        second->setText("x");
        ASSERT_TRUE(c.done());
        EXPECT_TRUE(said->text(QAccessible::Name).startsWith(c.secondProblem))
            << said->text(QAccessible::Name).toStdString();
        ASSERT_EQ(announced.count(), 2);
        EXPECT_EQ(announced.back().front().toString(), notice->text());
        EXPECT_FALSE(marked(first));
        EXPECT_EQ(described(first), firstOwn);
        EXPECT_TRUE(marked(second));
        EXPECT_EQ(described(second), c.secondProblem);

        second->setText(secondText);
        ASSERT_TRUE(c.done());
        EXPECT_FALSE(notice->isVisible());
        EXPECT_FALSE(marked(second));
        EXPECT_EQ(described(second), secondOwn);
        EXPECT_EQ(announced.count(), 2);
    }
}

// The planner and the deal comparison are heard as windows named by their
// titles, with every splitter handle named by what it resizes.
TEST_P(ScreenReaderTest, TheToolWindowsAreNamedWindowsWithNamedHandles) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    DealComparisonWindow* deals = OpenDeals();
    ASSERT_NE(deals, nullptr);
    const struct {
        QWidget* window;
        const char* name;
        QStringList handles;
    } cases[] = {
        {planner,
         "Repayment planner",
         {"Resize the inputs and the results", "Resize the comparison and the chart",
          "Resize the chart and the schedule"}},
        {deals, "Compare deals", {"Resize the inputs and the results"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(c.window);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), c.name);
        QStringList handles;
        for (const Node& n : WalkWindow(c.window)) {
            if (qobject_cast<QSplitterHandle*>(n.node->object()) != nullptr) {
                handles << n.name;
            }
        }
        handles.sort();
        QStringList expected = c.handles;
        expected.sort();
        EXPECT_EQ(handles.join(" | ").toStdString(), expected.join(" | ").toStdString());
    }
}

// The chart says what it draws and when each balance reaches zero, in the
// words of the comparison the window shows beside it.
TEST_P(ScreenReaderTest, TheChartSaysWhenEachBalanceReachesZero) {
    PlannerWindow* planner = OpenPlanner();
    ASSERT_NE(planner, nullptr);
    const auto shownLine = [planner](const char* label) {
        for (const QStringList& line : planner->ComparisonShown()) {
            if (line[0] == label) {
                return line;
            }
        }
        return QStringList{"", "(no line)", "(no line)"};
    };
    const struct {
        const char* start;
        bool dated;
    } cases[] = {{"", false}, {"2025-03-15", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        planner->findChild<QLineEdit*>("overpayment")->setText("300");
        planner->findChild<QLineEdit*>("startDate")->setText(c.start);
        ASSERT_TRUE(WaitForPlannerResult(planner));
        ASSERT_TRUE(planner->InputProblem().isEmpty()) << planner->InputProblem().toStdString();
        const QStringList time = shownLine("Time to repay");
        const QStringList by = shownLine("Repaid by");
        ASSERT_NE(time[1], time[2]) << "the overpayments shorten the loan";
        QString plan = time[1];
        QString without = time[2];
        if (c.dated) {
            plan += ", in " + by[1];
            without += ", in " + by[2];
        }
        const QString described =
            QAccessible::queryAccessibleInterface(planner->Chart())->text(QAccessible::Description);
        EXPECT_TRUE(described.startsWith("The balance of this plan and of the same loan without "
                                         "overpaying, over time."))
            << described.toStdString();
        EXPECT_TRUE(described.contains("This plan's reaches zero after " + plan + ";"))
            << described.toStdString();
        EXPECT_TRUE(described.contains("without overpaying, after " + without + "."))
            << described.toStdString();
    }
}

} // namespace
