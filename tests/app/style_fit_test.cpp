// Both pages and the report window under every style the machine has, at the
// usual font size and a large one: each control lies inside its page and
// window, no two overlap, each is as large as its style needs to show it
// whole, and every list shows its longest entry. And the control with the
// focus is always visibly marked.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include <QChart>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>

#include "app_test_fixture.h"
#include "calc/loan_terms.h"
#include "chart_texts.h"
#include "res/page_templates.h"
#include "res/report_dialog_template.h"
#include "scoped_look.h"
#include "ui/deals/current_deal_panel.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/deals/deal_cost_chart_view.h"
#include "ui/hyperlink.h"
#include "ui/planner/balance_chart_view.h"
#include "ui/planner/planner_window.h"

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

// Each label stands level with its field (their vertical centres within a
// pixel), the fields and lists end on one right edge, and the page's content
// keeps the style's standard margins from the page area's left and right.
TEST_P(StyleFitTest, LabelsStandLevelWithTheirFieldsInsideTheStylesMargins) {
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::pair<CPropertyPage*, const DialogTemplate*> pages[] = {
        {&window.m_pageMortgage, &MortgagePageTemplate()},
        {&window.m_pageLoan, &LoanPageTemplate()},
    };
    for (const auto& [page, dialogTemplate] : pages) {
        SCOPED_TRACE(page->Caption().toStdString());
        window.m_sheet->setCurrentWidget(page);
        ASSERT_EQ(page->geometry(), page->parentWidget()->rect());
        ASSERT_FALSE(dialogTemplate->labels.empty());
        for (const LabelTemplate& pair : dialogTemplate->labels) {
            const QString text = QString::fromUtf8(pair.label.data(), pair.label.size());
            const QLabel* label = nullptr;
            for (const QLabel* candidate : page->findChildren<QLabel*>()) {
                if (candidate->text() == text) {
                    label = candidate;
                }
            }
            const QWidget* field = FindControl(page, pair.fieldId);
            ASSERT_NE(label, nullptr) << text.toStdString();
            ASSERT_NE(field, nullptr) << text.toStdString();
            // Twice the centre, to stay in whole pixels.
            const int labelCentre = 2 * label->y() + label->height();
            const int fieldCentre = 2 * field->y() + field->height();
            EXPECT_LE(std::abs(labelCentre - fieldCentre), 2)
                << text.toStdString() << " at " << label->y() << "+" << label->height()
                << ", its field at " << field->y() << "+" << field->height();
        }
        QRect content;
        std::vector<int> fieldEnds;
        for (QWidget* control : ShownControls(page)) {
            content |= control->geometry();
            if (qobject_cast<QLineEdit*>(control) != nullptr ||
                qobject_cast<QComboBox*>(control) != nullptr) {
                fieldEnds.push_back(control->geometry().right());
            }
        }
        ASSERT_FALSE(fieldEnds.empty());
        for (int end : fieldEnds) {
            EXPECT_EQ(end, fieldEnds.front()) << "a field or list ends apart from the others";
        }
        const QStyle* style = page->style();
        EXPECT_EQ(content.left(), style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, page));
        EXPECT_EQ(page->width() - 1 - content.right(),
                  style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, page));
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

// The report window opens most of the screen's height tall, within the
// screen; at its smallest, every button still shows whole and apart, with
// some of the report above them.
TEST_P(StyleFitTest, ReportWindowOpensTallAndKeepsItsButtonsAtItsSmallest) {
    bool opened = false;
    ModalDialogGuard::Expect([&opened](QWidget*) { opened = true; }); // looked at below
    CReportDialog dlg;
    dlg.OpenWithoutWaiting();
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
    const QRect available = dlg.screen()->availableGeometry();
    EXPECT_GE(dlg.height(), available.height() * 8 / 10);
    EXPECT_TRUE(available.contains(dlg.frameGeometry()))
        << dlg.frameGeometry().x() << "," << dlg.frameGeometry().y() << " "
        << dlg.frameGeometry().width() << "x" << dlg.frameGeometry().height() << " in "
        << available.width() << "x" << available.height();

    dlg.resize(dlg.minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(dlg.size(), dlg.minimumSize());
    std::vector<QWidget*> buttons;
    for (int id : {IDC_PRINT_PREVIEW, IDC_PRINT, IDC_SAVE_AS, IDOK}) {
        buttons.push_back(FindControl(&dlg, id));
        ASSERT_NE(buttons.back(), nullptr) << id;
    }
    const QWidget* report = FindControl(&dlg, IDC_BROWSER);
    EXPECT_GE(report->height(), 2 * report->fontMetrics().lineSpacing());
    for (const QWidget* a : buttons) {
        EXPECT_TRUE(dlg.rect().contains(a->geometry())) << Describe(a) << " is cut off";
        EXPECT_FALSE(a->geometry().intersects(report->geometry())) << Describe(a);
        for (const QWidget* b : buttons) {
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                << Describe(a) << " overlaps " << Describe(b);
        }
    }
    dlg.reject();
}

// Each column of table is as wide as the style draws its header's text
// whole, and as the texts of the given rows (bold where the model sets them
// so) with the margins a cell keeps.
void ExpectColumnsFitTheirTexts(const QTableView* table, const std::vector<int>& rows) {
    const QHeaderView* header = table->horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        const QString text = table->model()->headerData(section, Qt::Horizontal).toString();
        // What the style draws the header's text in, cut as the header cuts it.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        option.section = section;
        option.text = text;
        QFont headerFont = header->font();
        headerFont.setBold(table->model()
                               ->headerData(section, Qt::Horizontal, Qt::FontRole)
                               .value<QFont>()
                               .bold());
        option.fontMetrics = QFontMetrics(headerFont);
        const QRect label =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        EXPECT_EQ(option.fontMetrics.elidedText(text, header->textElideMode(), label.width()), text)
            << "header of " << header->sectionSize(section) << " pixels";
        const int margin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row : rows) {
            const QModelIndex cell = table->model()->index(row, section);
            QFont font = table->font();
            font.setBold(cell.data(Qt::FontRole).value<QFont>().bold());
            const QString shown = cell.data().toString();
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown) + margin,
                      header->sectionSize(section))
                << shown.toStdString() << " in " << text.toStdString();
        }
    }
}

// The planner as it opens, with its first plan shown.
std::unique_ptr<PlannerWindow> OpenPlannerAsItOpens() {
    auto planner = std::make_unique<PlannerWindow>(DefaultMortgageTerms(), nullptr);
    planner->setAttribute(Qt::WA_DeleteOnClose, false); // deleted here
    planner->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(planner.get()));
    EXPECT_TRUE(WaitForPlannerResult(planner.get()));
    QApplication::processEvents();
    return planner;
}

// The chart's legend, axis labels and titles, each header of the schedule and
// the texts of its first rows, and every line of the comparison show whole:
// nothing is cut to "...", even with the window at its narrowest. Columns that
// do not fit side by side scroll sideways.
TEST_P(StyleFitTest, ThePlannerShowsEveryTitleLabelAndColumnWhole) {
    const std::unique_ptr<PlannerWindow> planner = OpenPlannerAsItOpens();
    planner->resize(planner->minimumSizeHint());
    QApplication::processEvents();

    const BalanceChartView* chart = planner->Chart();
    const QStringList texts = ChartTextsShown(chart);
    for (const QString& whole : {QStringLiteral("Without overpaying"), QStringLiteral("This plan"),
                                 QStringLiteral("Balance"), QStringLiteral("Years"),
                                 QStringLiteral("$150,000"), QStringLiteral("$0")}) {
        EXPECT_TRUE(texts.contains(whole))
            << whole.toStdString() << " in " << texts.join(" | ").toStdString();
    }
    EXPECT_FALSE(texts.join(' ').contains("...")) << texts.join(" | ").toStdString();

    QTableView* schedule = planner->ScheduleView();
    ASSERT_GT(schedule->horizontalHeader()->count(), 5);
    // A payment's row and a year's total (bold).
    ExpectColumnsFitTheirTexts(schedule, {0, 12});
    const QHeaderView* header = schedule->horizontalHeader();
    // The columns are reached by scrolling sideways, to the last.
    schedule->horizontalScrollBar()->setValue(schedule->horizontalScrollBar()->maximum());
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
              schedule->viewport()->width());

    // The comparison's lines, each label as wide as its text.
    const QGroupBox* comparison = nullptr;
    for (const QGroupBox* box : planner->findChildren<QGroupBox*>()) {
        if (box->title() == "Comparison") {
            comparison = box;
        }
    }
    ASSERT_NE(comparison, nullptr);
    int lines = 0;
    for (const QLabel* line : comparison->findChildren<QLabel*>()) {
        if (line->isVisible() && !line->text().isEmpty()) {
            ++lines;
            EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()))
                << line->text().toStdString();
        }
    }
    EXPECT_GT(lines, 10);
}

// A label shown beside the field it names, each where it stands in the window.
struct LabelledField {
    const QLabel* label;
    QRect labelPlace;
    QRect fieldPlace;
};

// The labels of window's inputs beside their fields (a title above its table
// is not beside it).
std::vector<LabelledField> LabelsBesideTheirFields(QWidget* window) {
    std::vector<LabelledField> found;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (field == nullptr || !label->isVisible()) {
            continue;
        }
        const QRect a(label->mapTo(window, QPoint(0, 0)), label->size());
        const QRect b(field->mapTo(window, QPoint(0, 0)), field->size());
        if (a.bottom() >= b.top()) {
            found.push_back({label, a, b});
        }
    }
    return found;
}

// Each label of window's inputs stands level with the field it names: their
// vertical centres within a pixel, however tall the style makes fields. There
// are at least least of them.
void ExpectLabelsLevelWithTheirFields(QWidget* window, int least) {
    const std::vector<LabelledField> labelled = LabelsBesideTheirFields(window);
    for (const auto& [label, a, b] : labelled) {
        // Twice the centre, to stay in whole pixels.
        EXPECT_LE(std::abs((2 * a.y() + a.height()) - (2 * b.y() + b.height())), 2)
            << label->text().toStdString() << " at " << a.y() << "+" << a.height()
            << ", its field at " << b.y() << "+" << b.height();
    }
    EXPECT_GE(static_cast<int>(labelled.size()), least);
}

TEST_P(StyleFitTest, ThePlannersLabelsStandLevelWithTheirFields) {
    const std::unique_ptr<PlannerWindow> planner = OpenPlannerAsItOpens();
    ExpectLabelsLevelWithTheirFields(planner.get(), 11);
}

// The deal comparison as it opens with its current deal shown and in use
// (a line, a column and the longest name more), its first result shown.
std::unique_ptr<DealComparisonWindow> OpenDealsWithCurrentDeal() {
    auto deals = std::make_unique<DealComparisonWindow>(DefaultMortgageTerms(), nullptr);
    deals->setAttribute(Qt::WA_DeleteOnClose, false); // deleted here
    deals->CurrentPanel()->HasCurrentDeal()->setChecked(true);
    deals->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(deals.get()));
    EXPECT_TRUE(QTest::qWaitFor([&deals] { return !deals->IsBusy(); }, 10000));
    QApplication::processEvents();
    return deals;
}

TEST_P(StyleFitTest, TheDealComparisonsLabelsStandLevelWithTheirFields) {
    const std::unique_ptr<DealComparisonWindow> deals = OpenDealsWithCurrentDeal();
    // Amount, term, horizon, currency; overpayment, from, to; the current
    // deal's rate, months left, reversion rate and charge.
    ExpectLabelsLevelWithTheirFields(deals.get(), 11);
}

// The loan's, the overpayments' and the current deal's fields start at one
// left edge, however wide each form's own labels are.
TEST_P(StyleFitTest, TheDealComparisonsFormsShareOneLeftEdge) {
    const std::unique_ptr<DealComparisonWindow> deals = OpenDealsWithCurrentDeal();
    const std::vector<LabelledField> labelled = LabelsBesideTheirFields(deals.get());
    ASSERT_GE(labelled.size(), 11u);
    for (const auto& [label, a, b] : labelled) {
        EXPECT_EQ(b.left(), labelled.front().fieldPlace.left())
            << "the field of " << label->text().toStdString() << " against that of "
            << labelled.front().label->text().toStdString();
    }
}

// With table scrolled to its start, its first column shows whole; every
// column is narrower than the view, so that each can be scrolled into sight
// whole, and scrolling sideways reaches the last. A few rows show at least,
// and scrolling down reaches the last.
void ExpectEveryColumnAndRowInReach(QTableView* table) {
    const QHeaderView* header = table->horizontalHeader();
    QScrollBar* across = table->horizontalScrollBar();
    ASSERT_GT(header->count(), 0);
    across->setValue(across->minimum());
    const int viewWidth = table->viewport()->width();
    EXPECT_LE(header->sectionViewportPosition(0) + header->sectionSize(0), viewWidth)
        << "the first column of " << header->sectionSize(0) << " pixels";
    for (int section = 0; section < header->count(); ++section) {
        EXPECT_LE(header->sectionSize(section), viewWidth) << "column " << section;
    }
    across->setValue(across->maximum());
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), viewWidth);
    across->setValue(across->minimum());
    QScrollBar* down = table->verticalScrollBar();
    down->setValue(down->minimum());
    const int rows = table->model()->rowCount();
    const int fewShown = std::min(rows, 4) - 1;
    EXPECT_LE(table->rowViewportPosition(fewShown) + table->rowHeight(fewShown),
              table->viewport()->height())
        << "the first " << fewShown + 1 << " of " << rows << " rows";
    down->setValue(down->maximum());
    EXPECT_LE(table->rowViewportPosition(rows - 1) + table->rowHeight(rows - 1),
              table->viewport()->height())
        << "the last of " << rows << " rows";
    down->setValue(down->minimum());
}

// The chart's legend, axis labels and titles show whole, each column of the
// deals and of the comparison fits its heading and every text in it and can
// be scrolled to, so can every row, and the notes show whole or scroll to their
// end: at the size the window opens and at its smallest.
TEST_P(StyleFitTest, TheDealComparisonShowsEveryTitleLabelAndColumnWhole) {
    const std::unique_ptr<DealComparisonWindow> deals = OpenDealsWithCurrentDeal();
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "smallest" : "as it opens");
        if (smallest) {
            deals->resize(deals->minimumSizeHint().expandedTo(deals->minimumSize()));
            QApplication::processEvents();
        }
        const DealCostChartView* chart = deals->Chart();
        ASSERT_EQ(chart->Lines().size(), 3u);
        const QStringList texts = ChartTextsShown(chart);
        QStringList whole = {QStringLiteral("True cost so far"), QStringLiteral("Years"),
                             QStringLiteral("$0")};
        for (const QLineSeries* line : chart->Lines()) {
            whole.append(line->name());
        }
        for (const QString& text : whole) {
            EXPECT_TRUE(texts.contains(text))
                << text.toStdString() << " in " << texts.join(" | ").toStdString();
        }
        const QString joined = texts.join(' ');
        EXPECT_FALSE(joined.contains("...") || joined.contains(QChar(0x2026)))
            << texts.join(" | ").toStdString();

        for (QTableView* table : {deals->DealsView(), deals->ResultsView()}) {
            SCOPED_TRACE(table->objectName().toStdString());
            std::vector<int> rows(static_cast<std::size_t>(table->model()->rowCount()));
            std::iota(rows.begin(), rows.end(), 0);
            ExpectColumnsFitTheirTexts(table, rows);
            ExpectEveryColumnAndRowInReach(table);
        }

        // The notes as tall as their lines wrapped at their width; where less
        // of them shows, a scroll bar reaches their end.
        const auto* notes = deals->findChild<QLabel*>(QStringLiteral("notes"));
        ASSERT_NE(notes, nullptr);
        ASSERT_FALSE(notes->text().isEmpty());
        EXPECT_GE(notes->height(), notes->heightForWidth(notes->width()));
        const QWidget* shown = notes->parentWidget();
        if (const auto* area = qobject_cast<const QScrollArea*>(
                shown != nullptr ? shown->parentWidget() : nullptr)) {
            EXPECT_GE(area->verticalScrollBar()->maximum(),
                      notes->height() - area->viewport()->height());
        } else {
            EXPECT_LE(notes->y() + notes->height(), shown->height());
        }
    }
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

// Relative luminance and contrast ratio as WCAG 2 defines them.
double RelativeLuminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as a desktop sets one: dark window, light text, and a link
// and selection of the deep blue such schemes often keep.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(QPalette::Link, QColor(0x15, 0x53, 0x9e));
    dark.setColor(QPalette::LinkVisited, QColor(0x4a, 0x1a, 0x6e));
    return dark;
}

struct Scheme {
    const char* name;
    const char* style;
    bool darkPalette; // false: the style's own palette
};

void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

class ColourSchemeTest : public testing::TestWithParam<Scheme> {
protected:
    void SetUp() override {
        if (!QStyleFactory::keys().contains(GetParam().style, Qt::CaseInsensitive)) {
            ASSERT_STRNE(GetParam().style, "Fusion");
            GTEST_SKIP() << GetParam().style << " is not installed";
        }
        m_palette = QApplication::palette();
        m_look = std::make_unique<ScopedLook>(GetParam().style);
        QApplication::setPalette(GetParam().darkPalette ? DarkPalette()
                                                        : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        m_look.reset();
        QApplication::setPalette(m_palette);
    }

    QPalette m_palette;
    std::unique_ptr<ScopedLook> m_look;
};

// The plan's line and its legend read against the chart, as text would.
TEST_P(ColourSchemeTest, ThePlanLineAndTheLegendReadAgainstTheChart) {
    BalanceChartView view;
    view.resize(600, 400);
    view.show();
    const QColor background = view.chart()->backgroundBrush().color();
    const QList<QAbstractSeries*> series = view.chart()->series();
    ASSERT_FALSE(series.empty());
    bool planSeen = false;
    for (QAbstractSeries* one : series) {
        auto* line = qobject_cast<QLineSeries*>(one);
        if (line == nullptr || line->pen().style() != Qt::SolidLine) {
            continue; // the agreed plan is drawn dashed and faint beside it
        }
        planSeen = true;
        EXPECT_GE(Contrast(line->pen().color(), background), 4.5)
            << line->name().toStdString() << " " << line->pen().color().name().toStdString()
            << " on " << background.name().toStdString();
    }
    EXPECT_TRUE(planSeen);
    EXPECT_GE(Contrast(view.chart()->legend()->labelColor(), background), 4.5);
}

// The strongest contrast against background of the pixels of image in area
// that pass `counted`: the colour a text or line is drawn in where it covers
// whole pixels (its anti-aliased edges blend into the background).
template <typename Counted>
double StrongestContrast(const QImage& image, const QRect& area, const QColor& background,
                         Counted counted) {
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (counted(pixel)) {
                strongest = std::max(strongest, Contrast(pixel, background));
            }
        }
    }
    return strongest;
}

// As drawn on screen: the main window's link against the page around it, and
// the planner's plan line and legend against the chart.
TEST_P(ColourSchemeTest, TheLinkAndThePlanLineAsDrawnReadAgainstTheirBackground) {
    CCalculatorDlg window;
    window.OpenWithoutWaiting();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CHyperLink* link = nullptr;
    for (CHyperLink* candidate : window.findChildren<CHyperLink*>()) {
        if (candidate->isVisible()) {
            link = candidate;
        }
    }
    ASSERT_NE(link, nullptr);
    const QImage shown = window.grab().toImage();
    const QRect place(link->mapTo(&window, QPoint(0, 0)), link->size());
    const QColor around = shown.pixelColor(place.right() + 2, place.center().y());
    // The link stands on the page's own background, not a box of its own.
    EXPECT_EQ(shown.pixelColor(place.right() - 1, place.bottom() - 1), around);
    const double readable =
        StrongestContrast(shown, place, around, [](const QColor&) { return true; });
    EXPECT_GE(readable, 4.5) << "link on " << around.name().toStdString();

    const std::unique_ptr<PlannerWindow> planner = OpenPlannerAsItOpens();
    BalanceChartView* chart = planner->Chart();
    const QImage drawn = chart->grab().toImage();
    const QColor background = drawn.pixelColor(2, drawn.height() - 3);
    const QColor pen = chart->PlanSeries()->pen().color();
    // The plan's line: the pixels of its hue, the agreed line being grey.
    const double line =
        StrongestContrast(drawn, drawn.rect(), background, [&pen](const QColor& pixel) {
            return pixel.hsvSaturationF() > 0.3f &&
                   std::abs(pixel.hsvHueF() - pen.hsvHueF()) < 0.05f;
        });
    EXPECT_GE(line, 4.5) << pen.name().toStdString() << " on " << background.name().toStdString();
    const QRectF legend = chart->chart()->legend()->geometry();
    const QRect legendPlace =
        chart->mapFromScene(chart->chart()->mapToScene(legend)).boundingRect() & drawn.rect();
    ASSERT_FALSE(legendPlace.isEmpty());
    EXPECT_GE(StrongestContrast(drawn, legendPlace, background, [](const QColor&) { return true; }),
              4.5);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ColourSchemeTest,
                         testing::Values(Scheme{"FusionLight", "Fusion", false},
                                         Scheme{"FusionDark", "Fusion", true},
                                         Scheme{"AdwaitaLight", "Adwaita", false},
                                         Scheme{"AdwaitaDark", "Adwaita-Dark", false}));

} // namespace
