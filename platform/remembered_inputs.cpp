#include "platform/remembered_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QValidator>

namespace {

// More rows than anyone types; a stored table claiming more is not a table
// this program wrote, and is not worth the time of making.
constexpr qsizetype kMaxTableRows = 10000;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

bool IsStoredKind(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QCheckBox*>(widget) != nullptr ||
           qobject_cast<const QRadioButton*>(widget) != nullptr ||
           qobject_cast<const QSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QTableWidget*>(widget) != nullptr;
}

// A widget that is part of another input (the line edit inside a spin box,
// a table's cell editor) is stored with that input, not on its own.
bool InsideAnInput(const QWidget* widget, const QWidget* container) {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != container;
         parent = parent->parentWidget()) {
        if (IsStoredKind(parent)) {
            return true;
        }
    }
    return false;
}

bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool SetLineEdit(QLineEdit* edit, const QVariant& value) {
    if (!IsText(value)) {
        return false;
    }
    QString text = value.toString();
    if (text.size() > edit->maxLength()) {
        return false;
    }
    if (const QValidator* validator = edit->validator()) {
        int position = 0;
        if (validator->validate(text, position) == QValidator::Invalid) {
            return false;
        }
    }
    edit->setText(text);
    return true;
}

bool SetChecked(QAbstractButton* button, const QVariant& value) {
    const QString text = IsText(value) ? value.toString() : QString();
    if (text != kTrue && text != kFalse) {
        return false;
    }
    button->setChecked(text == kTrue);
    return true;
}

bool SetSpinBox(QSpinBox* box, const QVariant& value) {
    bool number = false;
    const int read = IsText(value) ? value.toString().toInt(&number) : 0;
    if (!number || read < box->minimum() || read > box->maximum()) {
        return false;
    }
    box->setValue(read);
    return true;
}

bool SetList(QComboBox* list, const QVariant& value) {
    const int index =
        IsText(value) ? list->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive)
                      : -1;
    if (index < 0) {
        return false;
    }
    list->setCurrentIndex(index);
    return true;
}

bool SetTable(QTableWidget* table, const QVariant& value) {
    // Stored as a list of texts; one cell reads back as a text, no cells as
    // an empty value.
    QStringList cells;
    if (value.typeId() == QMetaType::QStringList || IsText(value)) {
        cells = value.toStringList();
    } else if (value.isValid()) {
        return false;
    }
    const int columns = table->columnCount();
    if (columns <= 0 || cells.size() % columns != 0 || cells.size() / columns > kMaxTableRows) {
        return false;
    }
    const int rows = static_cast<int>(cells.size() / columns);
    table->setRowCount(0);
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QTableWidgetItem* prototype = table->itemPrototype();
            QTableWidgetItem* item =
                prototype != nullptr ? prototype->clone() : new QTableWidgetItem;
            item->setText(cells[row * columns + column]);
            table->setItem(row, column, item);
        }
    }
    return true;
}

QStringList TableCells(const QTableWidget* table) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells.append(item != nullptr ? item->text() : QString());
        }
    }
    return cells;
}

} // namespace

std::vector<NamedInput> InputsByObjectName(const QWidget* container) {
    std::vector<NamedInput> inputs;
    QSet<QString> names;
    for (QWidget* widget : container->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Qt names the parts of its own widgets "qt_...".
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !IsStoredKind(widget) ||
            InsideAnInput(widget, container) || names.contains(name)) {
            continue;
        }
        names.insert(name);
        inputs.push_back({name, widget});
    }
    return inputs;
}

QVariant InputValue(const QWidget* input) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(input)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(input)) {
        return box->isChecked() ? kTrue : kFalse;
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(input)) {
        return radio->isChecked() ? kTrue : kFalse;
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(input)) {
        return QString::number(spin->value());
    }
    if (const auto* list = qobject_cast<const QComboBox*>(input)) {
        return list->currentIndex() < 0 ? QString() : list->itemText(list->currentIndex());
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(input)) {
        return TableCells(table);
    }
    return {};
}

bool SetInputValue(QWidget* input, const QVariant& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        return SetLineEdit(edit, value);
    }
    if (auto* box = qobject_cast<QCheckBox*>(input)) {
        return SetChecked(box, value);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(input)) {
        return SetChecked(radio, value);
    }
    if (auto* spin = qobject_cast<QSpinBox*>(input)) {
        return SetSpinBox(spin, value);
    }
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        return SetList(list, value);
    }
    if (auto* table = qobject_cast<QTableWidget*>(input)) {
        return SetTable(table, value);
    }
    return false;
}

RememberedInputs::RememberedInputs(QString group, std::vector<NamedInput> inputs,
                                   UnreadableInput firstUnreadable)
    : m_group(std::move(group)), m_inputs(std::move(inputs)),
      m_firstUnreadable(std::move(firstUnreadable)) {
    m_defaults.reserve(m_inputs.size());
    for (const NamedInput& input : m_inputs) {
        m_defaults.push_back(InputValue(input.widget));
    }
}

void RememberedInputs::Restore() {
    std::vector<bool> restored(m_inputs.size(), false);
    {
        QSettings settings;
        settings.beginGroup(m_group);
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            if (settings.contains(m_inputs[i].name)) {
                restored[i] = SetInputValue(m_inputs[i].widget, settings.value(m_inputs[i].name));
            }
        }
    }
    if (!m_firstUnreadable) {
        return;
    }
    // Each pass puts one restored input back to its default, so this ends;
    // it ends sooner when what cannot be read is no restored value.
    for (std::size_t pass = 0; pass < m_inputs.size(); ++pass) {
        const QWidget* unreadable = m_firstUnreadable();
        if (unreadable == nullptr) {
            return;
        }
        std::size_t i = 0;
        while (i < m_inputs.size() &&
               !(restored[i] && (m_inputs[i].widget == unreadable ||
                                 m_inputs[i].widget->isAncestorOf(unreadable)))) {
            ++i;
        }
        if (i == m_inputs.size()) {
            return;
        }
        SetInputValue(m_inputs[i].widget, m_defaults[i]);
        restored[i] = false;
    }
}

void RememberedInputs::Store() const {
    QSettings settings;
    settings.remove(m_group);
    settings.beginGroup(m_group);
    for (const NamedInput& input : m_inputs) {
        settings.setValue(input.name, InputValue(input.widget));
    }
}

void RememberedInputs::ShowDefaults() {
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        SetInputValue(m_inputs[i].widget, m_defaults[i]);
    }
}

void RememberedInputs::Forget() const {
    QSettings().remove(m_group);
}
