#include "ui/planner/planner_what_if_panel.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <variant>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "planner/planner_text.h"
#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "ui/planner/planner_labels.h"

namespace {

constexpr int kMaxPeriod = std::numeric_limits<std::int32_t>::max();

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// One row of a two-column table: a period and a number.
struct TableRow {
    std::int32_t period = 0;
    double value = 0.0;
};

// Reads row of table, its period as dating reads it; rows left empty are
// skipped (nullopt with no problem).
std::optional<TableRow> ReadTableRow(const QTableWidget* table, int row, const QString& name,
                                     const PeriodDating& dating,
                                     PlannerWhatIfPanel::Problem& problem) {
    const QString periodText = CellText(table, row, 0);
    const QString valueText = CellText(table, row, 1);
    if (periodText.trimmed().isEmpty() && valueText.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const auto where = [&](int column) {
        return PlannerWhatIfPanel::tr("%1, row %2, %3: ")
            .arg(name)
            .arg(row + 1)
            .arg(table->horizontalHeaderItem(column)->text());
    };
    const auto period = ReadPeriodText(periodText, dating);
    if (const auto* message = std::get_if<QString>(&period)) {
        problem = {const_cast<QTableWidget*>(table), where(0) + *message};
        return std::nullopt;
    }
    const std::optional<double> value = ReadNumberField(PlannerFieldText(valueText));
    if (!value) {
        problem = {const_cast<QTableWidget*>(table), where(1) + EnterNumberMessage()};
        return std::nullopt;
    }
    return TableRow{std::get<std::int32_t>(period), *value};
}

QSpinBox* PeriodBox(QWidget* parent, int minimum, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, kMaxPeriod);
    box->setGroupSeparatorShown(false);
    box->setKeyboardTracking(true);
    return box;
}

// The day of a period's payment, beside its field.
QLabel* DateNote(QWidget* parent, const char* name) {
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as the widest day, so that the boxes beside the notes line up.
    note->setMinimumWidth(note->fontMetrics().horizontalAdvance(QStringLiteral("30 Sep 2099")));
    note->hide();
    return note;
}

QLineEdit* AmountEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(PlannerWhatIfPanel::tr("none"));
    return edit;
}

} // namespace

PlannerWhatIfPanel::PlannerWhatIfPanel(QWidget* parent)
    : QWidget(parent), m_regularPayment(AmountEdit(this, "regularPayment")),
      m_overpayment(AmountEdit(this, "overpayment")), m_from(PeriodBox(this, 1, "overpaymentFrom")),
      m_to(PeriodBox(this, 0, "overpaymentTo")), m_interestOnly(AmountEdit(this, "interestOnly")),
      m_shorten(new QRadioButton(tr("&Shorten the term"), this)),
      m_lower(new QRadioButton(tr("Lower the pay&ment"), this)),
      m_pennies(new QCheckBox(tr("&Whole pennies"), this)),
      m_allowance(AmountEdit(this, "allowance")),
      m_allowanceYears(AmountEdit(this, "allowanceYears")), m_allowanceYear(new QComboBox(this)),
      m_fromDate(DateNote(this, "overpaymentFromDate")),
      m_toDate(DateNote(this, "overpaymentToDate")) {
    m_allowanceYears->setPlaceholderText(tr("all"));
    m_to->setSpecialValueText(tr("end of the loan"));
    m_shorten->setObjectName(QStringLiteral("shortenTerm"));
    m_lower->setObjectName(QStringLiteral("lowerPayment"));
    m_pennies->setObjectName(QStringLiteral("wholePennies"));
    m_shorten->setChecked(true);
    m_allowanceYear->setObjectName(QStringLiteral("allowanceYear"));
    m_allowanceYear->addItem(tr("From the first payment"), static_cast<int>(AllowanceYear::Loan));
    m_allowanceYear->addItem(tr("Calendar years"), static_cast<int>(AllowanceYear::Calendar));
    m_allowanceYear->setToolTip(
        tr("Calendar years run 1 January to 31 December and need a start date"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* form = new LevelFormLayout;
    column->addLayout(form);
    // The layout has no widget of its own yet: labels are made for this panel.
    const auto row = [this, form](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        NameByLabel(label, field);
        form->addRow(label, field);
    };
    row(tr("Regular payment:"), m_regularPayment);
    row(tr("Regular &overpayment:"), m_overpayment);
    // A period and the day of its payment, side by side.
    const auto periodRow = [this, form](const QString& text, QSpinBox* field, QLabel* date) {
        auto* label = new QLabel(text, this);
        NameByLabel(label, field);
        auto* pair = new QHBoxLayout;
        pair->addWidget(field, 1);
        pair->addWidget(date);
        form->addRow(label, pair);
    };
    periodRow(tr("From period:"), m_from, m_fromDate);
    periodRow(tr("To period:"), m_to, m_toDate);

    column->addWidget(BuildTable(m_lumpSums, tr("L&ump sums:"), "lumpSums",
                                 {tr("Period"), tr("Amount")}, tr("A&dd lump sum"),
                                 tr("&Remove lump sum"), &PlannerWhatIfPanel::AddLumpSum,
                                 &PlannerWhatIfPanel::RemoveLumpSums));
    column->addWidget(BuildTable(m_rateChanges, tr("Rate chan&ges:"), "rateChanges",
                                 {tr("From period"), tr("Annual rate, %")}, tr("Add rate c&hange"),
                                 tr("Remove rate cha&nge"), &PlannerWhatIfPanel::AddRateChange,
                                 &PlannerWhatIfPanel::RemoveRateChanges));

    auto* lower = new LevelFormLayout;
    column->addLayout(lower);
    const auto lowerRow = [this, lower](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        NameByLabel(label, field);
        lower->addRow(label, field);
    };
    lowerRow(tr("Interest-only part:"), m_interestOnly);

    auto* effect = new QGroupBox(tr("Overpayments"), this);
    auto* effectLayout = new QVBoxLayout(effect);
    effectLayout->addWidget(m_shorten);
    effectLayout->addWidget(m_lower);
    column->addWidget(effect);
    column->addWidget(m_pennies);

    auto* allowanceForm = new LevelFormLayout;
    column->addLayout(allowanceForm);
    auto* allowanceLabel = new QLabel(tr("Overpayment allowance, % a year:"), this);
    NameByLabel(allowanceLabel, m_allowance);
    allowanceForm->addRow(allowanceLabel, m_allowance);
    // A lender's allowance usually holds while the fixed rate lasts.
    auto* allowanceYearsLabel = new QLabel(tr("Allowance for the first years:"), this);
    NameByLabel(allowanceYearsLabel, m_allowanceYears);
    allowanceForm->addRow(allowanceYearsLabel, m_allowanceYears);
    auto* allowanceYearLabel = new QLabel(tr("Count years:"), this);
    NameByLabel(allowanceYearLabel, m_allowanceYear);
    allowanceForm->addRow(allowanceYearLabel, m_allowanceYear);
    column->addStretch(1);

    // The keyboard goes through the inputs as they stand on screen, the
    // tables (made after the other fields) in their place.
    QWidget* const order[] = {m_regularPayment,
                              m_overpayment,
                              m_from,
                              m_to,
                              m_lumpSums,
                              findChild<QPushButton*>(QStringLiteral("lumpSumsAdd")),
                              findChild<QPushButton*>(QStringLiteral("lumpSumsRemove")),
                              m_rateChanges,
                              findChild<QPushButton*>(QStringLiteral("rateChangesAdd")),
                              findChild<QPushButton*>(QStringLiteral("rateChangesRemove")),
                              m_interestOnly,
                              m_shorten,
                              m_lower,
                              m_pennies,
                              m_allowance,
                              m_allowanceYears,
                              m_allowanceYear};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    for (QLineEdit* edit :
         {m_regularPayment, m_overpayment, m_interestOnly, m_allowance, m_allowanceYears}) {
        connect(edit, &QLineEdit::textChanged, this, &PlannerWhatIfPanel::Edited);
    }
    for (QSpinBox* box : {m_from, m_to}) {
        connect(box, &QSpinBox::valueChanged, this, &PlannerWhatIfPanel::Edited);
        connect(box, &QSpinBox::valueChanged, this, &PlannerWhatIfPanel::ShowSpinBoxDates);
    }
    for (QTableWidget* table : {m_lumpSums, m_rateChanges}) {
        connect(table, &QTableWidget::itemChanged, this, &PlannerWhatIfPanel::Edited);
    }
    connect(m_shorten, &QRadioButton::toggled, this, &PlannerWhatIfPanel::Edited);
    connect(m_pennies, &QCheckBox::toggled, this, &PlannerWhatIfPanel::Edited);
    connect(m_allowanceYear, &QComboBox::currentIndexChanged, this, &PlannerWhatIfPanel::Edited);
}

QWidget* PlannerWhatIfPanel::BuildTable(QTableWidget*& table, const QString& label,
                                        const char* name, const QStringList& headers,
                                        const QString& addText, const QString& removeText,
                                        void (PlannerWhatIfPanel::*add)(),
                                        void (PlannerWhatIfPanel::*remove)()) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* title = new QLabel(label, box);
    table = new QTableWidget(0, 2, box);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, as in any other field
    table->setMinimumHeight(70);
    table->setMaximumHeight(120);
    // Cells made by the table itself (rows restored from the settings) align
    // their numbers as the rows added here do.
    auto* cell = new QTableWidgetItem;
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItemPrototype(cell);
    NameByLabel(title, table);

    auto* buttons = new QHBoxLayout;
    auto* addButton = new QPushButton(addText, box);
    auto* removeButton = new QPushButton(removeText, box);
    addButton->setObjectName(QString::fromLatin1(name) + QStringLiteral("Add"));
    removeButton->setObjectName(QString::fromLatin1(name) + QStringLiteral("Remove"));
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    connect(addButton, &QPushButton::clicked, this, add);
    connect(removeButton, &QPushButton::clicked, this, remove);

    layout->addWidget(title);
    layout->addWidget(table);
    layout->addLayout(buttons);
    return box;
}

void PlannerWhatIfPanel::SetTerms(const LoanTerms& terms) {
    m_terms = terms;
}

void PlannerWhatIfPanel::ShowDating(const PeriodDating& dating) {
    m_dating = dating;
    ShowSpinBoxDates();
    ShowTableDates(m_lumpSums);
    ShowTableDates(m_rateChanges);
}

void PlannerWhatIfPanel::ShowSpinBoxDates() {
    for (QSpinBox* box : {m_from, m_to}) {
        QLabel* note = box == m_from ? m_fromDate : m_toDate;
        note->setText(PeriodNote(box->value(), m_dating));
        // Without dates the boxes take the whole row, as they always did.
        note->setVisible(m_dating.start.has_value());
        box->setAccessibleDescription(note->text());
    }
}

void PlannerWhatIfPanel::ShowTableDates(QTableWidget* table) {
    const QSignalBlocker quiet(table); // a tip is no edit
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* cell = table->item(row, 0)) {
            cell->setToolTip(PeriodNote(cell->text(), m_dating));
        }
    }
}

std::optional<std::int32_t> PlannerWhatIfPanel::PeriodOfRow(const QTableWidget* table,
                                                            int row) const {
    const auto period = ReadPeriodText(CellText(table, row, 0), m_dating);
    if (const auto* number = std::get_if<std::int32_t>(&period)) {
        return *number;
    }
    return std::nullopt;
}

std::int32_t PlannerWhatIfPanel::NextPeriod(const QTableWidget* table, std::int32_t first) const {
    const std::int32_t perYear = std::max(PeriodsPerYear(m_terms.periodicity), 1);
    std::int32_t last = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        last = std::max(last, PeriodOfRow(table, row).value_or(0));
    }
    return last == 0 ? first : (last > kMaxPeriod - perYear ? last : last + perYear);
}

void PlannerWhatIfPanel::AddRow(QTableWidget* table, const QString& second) {
    const std::int32_t perYear = std::max(PeriodsPerYear(m_terms.periodicity), 1);
    // A lump sum at the end of the first year; a rate change after a two-year fix.
    const std::int32_t first = table == m_rateChanges ? 2 * perYear + 1 : perYear;
    const std::int32_t period = NextPeriod(table, first);
    const QSignalBlocker quiet(table); // one edit for the whole row
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(QString::number(period)));
    table->setItem(row, 1, new QTableWidgetItem(second));
    for (int column = 0; column < 2; ++column) {
        table->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The amount is current and the new row alone selected, whatever keys
    // are held: typing replaces it.
    table->item(row, 0)->setToolTip(PeriodNote(period, m_dating));
    table->setCurrentCell(row, 1, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->setFocus(Qt::OtherFocusReason);
    emit Edited();
}

void PlannerWhatIfPanel::AddLumpSum() {
    AddRow(m_lumpSums, QStringLiteral("1000"));
}

void PlannerWhatIfPanel::AddRateChange() {
    AddRow(m_rateChanges, QString::fromStdString(WriteNumberField(m_terms.annualRate)));
}

void PlannerWhatIfPanel::RemoveRows(QTableWidget* table) {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    if (rows.isEmpty() && table->currentRow() >= 0) {
        rows.append(table->currentRow());
    }
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        table->removeRow(row);
    }
    emit Edited();
}

void PlannerWhatIfPanel::RemoveLumpSums() {
    RemoveRows(m_lumpSums);
}

void PlannerWhatIfPanel::RemoveRateChanges() {
    RemoveRows(m_rateChanges);
}

PlannerWhatIfPanel::Problem PlannerWhatIfPanel::Read(PlannerExtras& extras,
                                                     const PeriodDating& dating) const {
    Problem problem;
    extras.regularPayment = ReadOptionalNumber(m_regularPayment, problem);
    extras.overpayment = ReadOptionalNumber(m_overpayment, problem).value_or(0.0);
    extras.overpaymentFrom = m_from->value();
    extras.overpaymentTo =
        m_to->value() == 0 ? std::nullopt : std::optional<std::int32_t>(m_to->value());

    extras.lumpSums.clear();
    for (int row = 0; row < m_lumpSums->rowCount() && problem.field == nullptr; ++row) {
        if (const auto read =
                ReadTableRow(m_lumpSums, row, m_lumpSums->accessibleName(), dating, problem)) {
            extras.lumpSums.push_back({read->period, read->value});
        }
    }
    extras.rateChanges.clear();
    for (int row = 0; row < m_rateChanges->rowCount() && problem.field == nullptr; ++row) {
        if (const auto read = ReadTableRow(m_rateChanges, row, m_rateChanges->accessibleName(),
                                           dating, problem)) {
            extras.rateChanges.push_back({read->period, read->value});
        }
    }
    extras.interestOnly = ReadOptionalNumber(m_interestOnly, problem).value_or(0.0);
    extras.mode = m_lower->isChecked() ? PlannerOverpaymentMode::LowerPayment
                                       : PlannerOverpaymentMode::ShortenTerm;
    extras.wholePennies = m_pennies->isChecked();
    extras.allowancePercent = ReadOptionalNumber(m_allowance, problem);
    extras.allowanceYears = ReadOptionalInteger(m_allowanceYears, problem);
    extras.allowanceYear = static_cast<AllowanceYear>(m_allowanceYear->currentData().toInt());
    return problem;
}

void PlannerWhatIfPanel::SetRegularPayment(double payment) {
    m_regularPayment->setText(ExactNumberText(payment));
}

void PlannerWhatIfPanel::SetOverpayment(double overpayment) {
    m_overpayment->setText(ExactNumberText(overpayment));
}

void PlannerWhatIfPanel::SetLumpSum(std::int32_t period, double amount) {
    const QSignalBlocker quiet(m_lumpSums); // one edit for the whole change
    int kept = -1;
    for (int row = m_lumpSums->rowCount() - 1; row >= 0; --row) {
        if (PeriodOfRow(m_lumpSums, row) != period) {
            continue;
        }
        if (kept >= 0) {
            m_lumpSums->removeRow(kept); // a later row of the same period
        }
        kept = row;
    }
    if (kept < 0) {
        kept = m_lumpSums->rowCount();
        m_lumpSums->insertRow(kept);
        m_lumpSums->setItem(kept, 0, new QTableWidgetItem(QString::number(period)));
        m_lumpSums->item(kept, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* cell = new QTableWidgetItem(ExactNumberText(amount));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lumpSums->setItem(kept, 1, cell);
    emit Edited();
}

// The class's meta-object code, compiled with this file.
#include "moc_planner_what_if_panel.cpp"
