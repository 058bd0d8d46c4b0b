#include "ui/deals/deal_overpayments_panel.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <QCheckBox>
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

#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "ui/planner/planner_labels.h"

namespace {

constexpr int kMaxMonth = std::numeric_limits<std::int32_t>::max();

QSpinBox* MonthBox(QWidget* parent, int minimum, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, kMaxMonth);
    box->setGroupSeparatorShown(false);
    return box;
}

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text().trimmed() : QString();
}

// A cell of the lump sums: a screen reader hears which lump sum and which
// column, then the value ("Lump sum 2, Amount: 5000").
class LumpSumCell : public QTableWidgetItem {
public:
    QTableWidgetItem* clone() const override { return new LumpSumCell(*this); }

    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole || tableWidget() == nullptr) {
            return QTableWidgetItem::data(role);
        }
        const QTableWidgetItem* header = tableWidget()->horizontalHeaderItem(column());
        const QString value = text().trimmed();
        return DealOverpaymentsPanel::tr("Lump sum %1, %2: %3")
            .arg(row() + 1)
            .arg(header != nullptr ? header->text() : QString(),
                 value.isEmpty() ? DealOverpaymentsPanel::tr("empty") : value);
    }
};

} // namespace

DealOverpaymentsPanel::DealOverpaymentsPanel(QWidget* parent)
    : QWidget(parent), m_overpayment(new QLineEdit(this)),
      m_from(MonthBox(this, 1, "overpaymentFrom")), m_to(MonthBox(this, 0, "overpaymentTo")),
      m_shorten(new QRadioButton(tr("Shorten &the term"), this)),
      m_lower(new QRadioButton(tr("&Lower the payment"), this)),
      m_pennies(new QCheckBox(tr("&Whole pennies"), this)) {
    m_overpayment->setObjectName(QStringLiteral("overpayment"));
    m_overpayment->setPlaceholderText(tr("none"));
    m_to->setSpecialValueText(tr("end of the term"));
    m_shorten->setObjectName(QStringLiteral("shortenTerm"));
    m_lower->setObjectName(QStringLiteral("lowerPayment"));
    m_pennies->setObjectName(QStringLiteral("wholePennies"));
    m_shorten->setChecked(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new LevelFormLayout;
    column->addLayout(form);
    AddLabelledRow(form, tr("Re&gular overpayment a month:"), m_overpayment);
    AddLabelledRow(form, tr("&From month:"), m_from);
    AddLabelledRow(form, tr("To month:"), m_to);
    column->addWidget(BuildLumpSums());

    auto* effect = new QGroupBox(tr("Overpayments"), this);
    auto* effectLayout = new QHBoxLayout(effect);
    effectLayout->addWidget(m_shorten);
    effectLayout->addWidget(m_lower);
    column->addWidget(effect);
    column->addWidget(m_pennies);

    // Tab follows the screen: the fields, the lump sums, then what they buy.
    QWidget* order[] = {m_overpayment,
                        m_from,
                        m_to,
                        m_lumpSums,
                        findChild<QPushButton*>(QStringLiteral("lumpSumsAdd")),
                        findChild<QPushButton*>(QStringLiteral("lumpSumsRemove")),
                        m_shorten,
                        m_lower,
                        m_pennies};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(m_overpayment, &QLineEdit::textChanged, this, &DealOverpaymentsPanel::Edited);
    for (QSpinBox* box : {m_from, m_to}) {
        connect(box, &QSpinBox::valueChanged, this, &DealOverpaymentsPanel::Edited);
    }
    connect(m_lumpSums, &QTableWidget::itemChanged, this, &DealOverpaymentsPanel::Edited);
    connect(m_shorten, &QRadioButton::toggled, this, &DealOverpaymentsPanel::Edited);
    connect(m_pennies, &QCheckBox::toggled, this, &DealOverpaymentsPanel::Edited);
}

QWidget* DealOverpaymentsPanel::BuildLumpSums() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* title = new QLabel(tr("Lump sums:"), box);
    m_lumpSums = new QTableWidget(0, 2, box);
    m_lumpSums->setObjectName(QStringLiteral("lumpSums"));
    m_lumpSums->setHorizontalHeaderLabels({tr("Month"), tr("Amount")});
    m_lumpSums->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_lumpSums->verticalHeader()->setVisible(false);
    m_lumpSums->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lumpSums->setTabKeyNavigation(false); // Tab leaves the table, as in any other field
    m_lumpSums->setMinimumHeight(70);
    m_lumpSums->setMaximumHeight(110);
    // Cells the table makes itself (rows restored from the settings) align
    // their numbers as the rows added here do.
    auto* cell = new LumpSumCell;
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lumpSums->setItemPrototype(cell);
    NameByLabel(title, m_lumpSums);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("Add l&ump sum"), box);
    auto* remove = new QPushButton(tr("&Remove lump sum"), box);
    add->setObjectName(QStringLiteral("lumpSumsAdd"));
    remove->setObjectName(QStringLiteral("lumpSumsRemove"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    connect(add, &QPushButton::clicked, this, &DealOverpaymentsPanel::AddLumpSum);
    connect(remove, &QPushButton::clicked, this, &DealOverpaymentsPanel::RemoveLumpSums);

    layout->addWidget(title);
    layout->addWidget(m_lumpSums);
    layout->addLayout(buttons);
    return box;
}

void DealOverpaymentsPanel::AddLumpSum() {
    std::int32_t last = 0;
    for (int row = 0; row < m_lumpSums->rowCount(); ++row) {
        last = std::max(last, ReadIntegerText(CellText(m_lumpSums, row, 0)).value_or(0));
    }
    const std::int32_t month = last <= 0 ? 12 : (last > kMaxMonth - 12 ? last : last + 12);
    const QSignalBlocker quiet(m_lumpSums); // one edit for the whole row
    const int row = m_lumpSums->rowCount();
    m_lumpSums->insertRow(row);
    const QString texts[] = {QString::number(month), QStringLiteral("1000")};
    for (int column = 0; column < 2; ++column) {
        auto* item = m_lumpSums->itemPrototype()->clone();
        item->setText(texts[column]);
        m_lumpSums->setItem(row, column, item);
    }
    // The amount is current and the new row alone selected: typing replaces it.
    m_lumpSums->setCurrentCell(row, 1,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_lumpSums->setFocus(Qt::OtherFocusReason);
    emit Edited();
}

void DealOverpaymentsPanel::RemoveLumpSums() {
    QList<int> rows;
    for (const QModelIndex& index : m_lumpSums->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    if (rows.isEmpty() && m_lumpSums->currentRow() >= 0) {
        rows.append(m_lumpSums->currentRow());
    }
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows) {
        m_lumpSums->removeRow(row);
    }
    emit Edited();
}

ReadProblem DealOverpaymentsPanel::Read(PlanExtras& extras) const {
    double overpayment = 0.0;
    if (!m_overpayment->text().trimmed().isEmpty()) {
        const std::optional<double> read = ReadNumberText(m_overpayment->text());
        if (!read) {
            return FieldProblem(m_overpayment, EnterNumberMessage());
        }
        overpayment = *read;
    }
    std::vector<LumpSum> lumpSums;
    for (int row = 0; row < m_lumpSums->rowCount(); ++row) {
        const QString monthText = CellText(m_lumpSums, row, 0);
        const QString amountText = CellText(m_lumpSums, row, 1);
        if (monthText.isEmpty() && amountText.isEmpty()) {
            continue; // a row left empty is no lump sum
        }
        const auto where = [&](int column) {
            return tr("%1, row %2, %3")
                .arg(m_lumpSums->accessibleName())
                .arg(row + 1)
                .arg(m_lumpSums->horizontalHeaderItem(column)->text());
        };
        const std::optional<std::int32_t> month = ReadIntegerText(monthText);
        if (!month) {
            return {m_lumpSums, where(0) + QStringLiteral(": ") + EnterIntegerMessage()};
        }
        const std::optional<double> amount = ReadNumberText(amountText);
        if (!amount) {
            return {m_lumpSums, where(1) + QStringLiteral(": ") + EnterNumberMessage()};
        }
        lumpSums.push_back({*month, *amount});
    }
    extras.overpayment = overpayment;
    extras.overpaymentFrom = m_from->value();
    extras.overpaymentTo =
        m_to->value() == 0 ? std::nullopt : std::optional<std::int32_t>(m_to->value());
    extras.lumpSums = std::move(lumpSums);
    extras.mode =
        m_lower->isChecked() ? OverpaymentMode::LowerPayment : OverpaymentMode::ShortenTerm;
    extras.wholePennies = m_pennies->isChecked();
    return {};
}

void DealOverpaymentsPanel::Show(const PlanExtras& extras) {
    m_overpayment->setText(extras.overpayment == 0.0 ? QString()
                                                     : NumberFieldText(extras.overpayment));
    m_from->setValue(extras.overpaymentFrom);
    m_to->setValue(extras.overpaymentTo.value_or(0));
    {
        const QSignalBlocker quiet(m_lumpSums);
        m_lumpSums->setRowCount(0);
        for (const LumpSum& lump : extras.lumpSums) {
            const int row = m_lumpSums->rowCount();
            m_lumpSums->insertRow(row);
            const QString texts[] = {QString::number(lump.period), NumberFieldText(lump.amount)};
            for (int column = 0; column < 2; ++column) {
                auto* item = m_lumpSums->itemPrototype()->clone();
                item->setText(texts[column]);
                m_lumpSums->setItem(row, column, item);
            }
        }
    }
    (extras.mode == OverpaymentMode::LowerPayment ? m_lower : m_shorten)->setChecked(true);
    m_pennies->setChecked(extras.wholePennies);
    emit Edited();
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_overpayments_panel.cpp"
