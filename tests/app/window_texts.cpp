/*
 * Gathers the texts a window shows into ShownText records. ShownTexts records the window's title,
 * then passes the window itself and then each descendant widget to Collector::AddWidget, all
 * appending to the one vector the caller owns. AddWidget records every widget's tool tip and
 * accessible name, then the texts of the first widget kind it matches; tables go on to AddHeaders
 * and menu bars to the recursive AddMenu. Add labels each text with its owner's class, object name
 * and kind, and drops empty texts.
 */
#include "window_texts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>

namespace {

class Collector {
public:
    explicit Collector(std::vector<ShownText>& texts) : m_texts(texts) {}

    // The label is "class name, space, object name: kind", so an unnamed window gives
    // "PlannerWindow : window title" with nothing between the space and the colon. Empty texts are
    // skipped here, so callers can pass any property unchecked.
    void Add(const QObject* owner, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            m_texts.push_back({QStringLiteral("%1 %2: %3")
                                   .arg(QString::fromLatin1(owner->metaObject()->className()),
                                        owner->objectName(), QString::fromLatin1(what)),
                               text});
        }
    }

    // Takes a QWidget so that both the bar and each submenu (a QMenu) pass through. A submenu's
    // entries are recorded under the submenu as owner, and the recursion goes as deep as the menus
    // nest.
    void AddMenu(const QWidget* bar) {
        for (const QAction* entry : bar->actions()) {
            Add(bar, "menu entry", entry->text());
            if (entry->menu() != nullptr) {
                AddMenu(entry->menu());
            }
        }
    }

    // Headers are read with the default display role; a header with no data converts to an empty
    // string and is dropped by Add.
    void AddHeaders(const QTableView* table) {
        const QAbstractItemModel* model = table->model();
        if (model == nullptr) {
            return;
        }
        for (int column = 0; column < model->columnCount(); ++column) {
            Add(table, "column header", model->headerData(column, Qt::Horizontal).toString());
        }
        // Row headers count only while visible, so hidden row numbers add no records.
        if (!table->verticalHeader()->isHidden()) {
            for (int row = 0; row < model->rowCount(); ++row) {
                Add(table, "row header", model->headerData(row, Qt::Vertical).toString());
            }
        }
    }

    // Only the first matching branch of the chain runs, so a widget that is several of these kinds
    // is read as the earliest one listed.
    void AddWidget(const QWidget* widget) {
        Add(widget, "tool tip", widget->toolTip());
        Add(widget, "accessible name", widget->accessibleName());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Add(widget, "text", button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            Add(widget, "title", box->title());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Labels of fields; other labels show figures and notes.
            if (label->buddy() != nullptr) {
                Add(widget, "label", label->text());
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            Add(widget, "placeholder", edit->placeholderText());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                Add(widget, "entry", list->itemText(i));
            }
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            Add(widget, "special value", spin->specialValueText());
        } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            AddHeaders(table);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(widget, "tab", tabs->tabText(i));
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            AddMenu(bar);
        } else if (const auto* chart = qobject_cast<const QChartView*>(widget)) {
            Add(widget, "chart title", chart->chart()->title());
            for (const QAbstractAxis* axis : chart->chart()->axes()) {
                Add(widget, "axis title", axis->titleText());
            }
        }
    }

private:
    // A reference to the caller's vector: the collector must not outlive it.
    std::vector<ShownText>& m_texts;
};

} // namespace

// findChildren searches recursively, so nested widgets count too. Its order is what lets two
// windows built alike be compared record by record.
std::vector<ShownText> ShownTexts(const QWidget* window) {
    std::vector<ShownText> texts;
    Collector collector(texts);
    collector.Add(window, "window title", window->windowTitle());
    collector.AddWidget(window);
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        collector.AddWidget(child);
    }
    return texts;
}
