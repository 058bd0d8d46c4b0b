// What a screen reader hears: the accessibility tree of both pages, walked
// through the interfaces assistive technology uses, never through the widgets.

#include <map>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "app_test_fixture.h"
#include "platform/shell_open.h"
#include "res/page_templates.h"
#include "res/report_dialog_template.h"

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
                           {IDC_SALE_PRICE, QAccessible::EditableText, "Sale Price of Home:"},
                           {IDC_PERCENT_DOWN, QAccessible::EditableText, "Percentage Down, %:"},
                           {IDC_YEARS, QAccessible::EditableText, "Length of mortgage, years:"},
                           {IDC_RATE, QAccessible::EditableText, "Interest rate, %:"},
                           {IDC_CURRENCY, QAccessible::ComboBox, "Currency:"},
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
                           {IDC_LOAN_AMOUNT, QAccessible::EditableText, "Loan amount:"},
                           {IDC_YEARS, QAccessible::EditableText, "Length of loan, years:"},
                           {IDC_RATE, QAccessible::EditableText, "Annual interest rate, %:"},
                           {IDC_PERIODICITY, QAccessible::ComboBox, "Pay periodicity:"},
                           {IDC_CURRENCY, QAccessible::ComboBox, "Currency:"},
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
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&dlg.m_browser);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), "Report");
}

} // namespace
