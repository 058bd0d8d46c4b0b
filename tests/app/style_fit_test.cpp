// Both pages and the report window under every style the machine has, at the
// usual font size and a large one: each control lies inside its page and
// window, no two overlap, each is as large as its style needs to show it
// whole, and every list shows its longest entry. And the control with the
// focus is always visibly marked.

#include <memory>
#include <vector>

#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include "app_test_fixture.h"
#include "res/page_templates.h"
#include "scoped_look.h"
#include "ui/hyperlink.h"

namespace {

struct Look {
    const char* style;
    int pointSize; // 0: the desktop's font
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.style << ' ' << (look.pointSize > 0 ? std::to_string(look.pointSize) : "default")
         << (look.pointSize > 0 ? "pt" : "");
}

std::vector<QWidget*> ShownControls(QWidget* window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow()) {
            controls.push_back(child);
        }
    }
    return controls;
}

std::string Describe(const QWidget* control) {
    return std::string(control->metaObject()->className()) + " " +
           std::to_string(ControlId(control));
}

// What the style needs to show the control whole.
void ExpectLargeEnough(const QWidget* control) {
    const QSize size = control->size();
    const std::string name = Describe(control);
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        // The text area of the closed list holds its longest entry.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_GE(text.width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
                << name << " cuts \"" << list->itemText(i).toStdString() << '"';
        }
        EXPECT_GE(size.height(), list->minimumSizeHint().height()) << name;
    } else if (qobject_cast<const QLineEdit*>(control) != nullptr) {
        EXPECT_GE(size.height(), control->minimumSizeHint().height()) << name;
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        EXPECT_GE(size.width(), group->minimumSizeHint().width()) << name;
    } else if (control->minimumSizeHint().isValid()) {
        EXPECT_GE(size.width(), control->minimumSizeHint().width()) << name;
        EXPECT_GE(size.height(), control->minimumSizeHint().height()) << name;
    }
}

// Every shown control of window lies inside visible (in window's
// coordinates), is large enough, and overlaps no other; a control a group box
// frames lies inside the box's contents.
void ExpectWholeAndApart(QWidget* window, const QRect& visible) {
    const std::vector<QWidget*> controls = ShownControls(window);
    ASSERT_GT(controls.size(), 3u);
    for (QWidget* a : controls) {
        EXPECT_TRUE(visible.contains(a->geometry())) << Describe(a) << " sticks out";
        ExpectLargeEnough(a);
        for (QWidget* b : controls) {
            if (a == b || !a->geometry().intersects(b->geometry())) {
                continue;
            }
            const auto* group = qobject_cast<QGroupBox*>(a);
            if (group != nullptr) {
                const QRect contents = group->contentsRect().translated(group->pos());
                EXPECT_TRUE(contents.contains(b->geometry()))
                    << Describe(b) << " is on the frame or title of its group box";
            } else if (qobject_cast<QGroupBox*>(b) == nullptr) {
                ADD_FAILURE() << Describe(a) << " overlaps " << Describe(b);
            }
        }
    }
}

class StyleFitTest : public testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        if (!QStyleFactory::keys().contains(GetParam().style, Qt::CaseInsensitive)) {
            ASSERT_STRNE(GetParam().style, "Fusion");
            GTEST_SKIP() << GetParam().style << " is not installed";
        }
        m_look = std::make_unique<ScopedLook>(GetParam().style, GetParam().pointSize);
    }
    void TearDown() override { m_look.reset(); }

    std::unique_ptr<ScopedLook> m_look;
};

TEST_P(StyleFitTest, PagesShowEveryControlWholeInsideTheirPageAndWindow) {
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&window.m_pageMortgage),
                                static_cast<CPropertyPage*>(&window.m_pageLoan)}) {
        SCOPED_TRACE(page->Caption().toStdString());
        window.m_sheet->setCurrentWidget(page);
        // What can be seen of the page: its own rectangle inside the sheet's
        // page area, inside the window.
        const QWidget* area = page->parentWidget();
        QRect visible =
            page->rect().intersected(QRect(page->mapFrom(area, QPoint(0, 0)), area->size()));
        visible = visible.intersected(QRect(page->mapFrom(&window, QPoint(0, 0)), window.size()));
        ExpectWholeAndApart(page, visible);
    }
}

TEST_P(StyleFitTest, ReportWindowShowsEveryControlWholeInsideIt) {
    bool opened = false;
    ModalDialogGuard::Expect([&opened](QWidget*) { opened = true; }); // looked at below
    CReportDialog dlg;
    dlg.OpenWithoutWaiting();
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
    ExpectWholeAndApart(&dlg, dlg.rect());
    dlg.reject();
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleFitTest,
                         testing::Values(Look{"Fusion", 0}, Look{"Fusion", 16}, Look{"Adwaita", 0},
                                         Look{"Adwaita", 16}, Look{"Windows", 0}));

// The focus is visible on every control that can take it, without the user
// having pressed Tab first: the control looks different with the focus.
TEST_P(StyleFitTest, TheControlWithTheFocusIsMarked) {
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // At start the first field has the focus, marked as any other control.
    CMortgagePage& page = window.m_pageMortgage;
    QWidget* elsewhere = FindControl(&page, IDC_SALE_PRICE);
    EXPECT_TRUE(elsewhere->hasFocus());
    std::vector<QWidget*> focusable{window.m_sheet->tabBar()};
    for (int id : {IDC_MORE_LINK, IDC_PERCENT_DOWN, IDC_CURRENCY, IDOK, IDC_SHOW_AMORTIZATION}) {
        focusable.push_back(FindControl(&page, id));
    }
    for (QWidget* control : focusable) {
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(control->hasFocus()) << Describe(control);
        const QImage focused = control->grab().toImage();
        elsewhere->setFocus(Qt::OtherFocusReason);
        // Some styles (Fusion) mark the default button as they mark the
        // focus: compared here with the plain button, not the default one.
        auto* button = qobject_cast<QPushButton*>(control);
        const bool wasDefault = button != nullptr && button->isDefault();
        if (wasDefault) {
            button->setDefault(false);
        }
        const QImage unfocused = control->grab().toImage();
        if (wasDefault) {
            button->setDefault(true);
        }
        EXPECT_NE(focused, unfocused) << Describe(control) << " shows no focus";
    }
}

} // namespace
