/*
 * Holds the deals as the text typed into a Qt table model, one column per deal and one row per
 * Field. SetDeals turns Deal values into text through Typed, and only Read turns the text back
 * into Deal values. Edits go through setData, which changes one text or the fee check box and
 * signals the cells whose shown or spoken text changed. Column changes bracket the vector change
 * with Qt's begin/end insert, remove or reset calls. One marked problem cell (m_problemDeal,
 * m_problemField, m_problem) is served by data as background and tooltip; a reset, duplicate or
 * remove clears it.
 */
#include "ui/deals/deal_table_model.h"

#include <optional>
#include <string>

#include "platform/core_text.h"
#include "platform/field_exchange.h"
#include "platform/field_text.h"
#include "ui/deals/deal_field_reading.h"

namespace {

// Name is free text and FeeAdded is a check box, so both align left; every other row, including
// the comma list of charges, aligns right as numbers.
bool IsNumberRow(int row) {
    return row != DealTableModel::Name && row != DealTableModel::FeeAdded;
}

} // namespace

DealTableModel::DealTableModel(QObject* parent) : QAbstractTableModel(parent) {
    // The model starts with the two example deals, so a view attached at once has two columns.
    SetDeals(ExampleDeals());
}

// The two-year deal has charges of 2% then 1% and a 999 product fee; the five-year deal steps down
// from 5% to 1% and sets no product fee. Names go through tr, so they follow the loaded
// translation.
std::vector<Deal> DealTableModel::ExampleDeals() {
    Deal twoYear;
    twoYear.name = tr("2-year fix").toStdString();
    twoYear.initialRate = 4.19;
    twoYear.initialMonths = 24;
    twoYear.reversionRate = 7.99;
    twoYear.productFee = 999.0;
    twoYear.earlyRepaymentCharges = {2.0, 1.0};
    twoYear.overpaymentAllowance = 10.0;
    Deal fiveYear;
    fiveYear.name = tr("5-year fix").toStdString();
    fiveYear.initialRate = 4.49;
    fiveYear.initialMonths = 60;
    fiveYear.reversionRate = 7.99;
    fiveYear.earlyRepaymentCharges = {5.0, 4.0, 3.0, 2.0, 1.0};
    fiveYear.overpaymentAllowance = 10.0;
    return {twoYear, fiveYear};
}

int DealTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a valid parent has no children, as Qt requires of table models.
    return parent.isValid() ? 0 : FieldCount;
}

int DealTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_deals.size());
}

QString DealTableModel::FieldLabel(Field field) {
    switch (field) {
    case Name:
        return tr("Name");
    case InitialRate:
        return tr("Initial rate, %");
    case InitialMonths:
        return tr("Initial period, months");
    case ReversionRate:
        return tr("Reversion rate, %");
    case ProductFee:
        return tr("Product fee");
    case FeeAdded:
        return tr("Fee added to the loan");
    case OtherFees:
        return tr("Other fees");
    case Cashback:
        return tr("Cashback");
    case EarlyRepaymentCharges:
        return tr("Early repayment charges, % by year");
    case OverpaymentAllowance:
        return tr("Overpayment allowance, % a year");
    case FieldCount:
        break;
    }
    return {};
}

QString DealTableModel::DealHeading(int column) const {
    // Expects a column in range. Example: column 1 named "5-year fix" gives "Deal 2 (5-year fix)";
    // a blank or all-space name gives just "Deal 2".
    const QString name = m_deals[static_cast<std::size_t>(column)].texts[Name].trimmed();
    const QString number = tr("Deal %1").arg(column + 1);
    return name.isEmpty() ? number : tr("%1 (%2)").arg(number, name);
}

QVariant DealTableModel::data(const QModelIndex& index, int role) const {
    // columnCount() with its default parent is the number of deals; isValid already rejects
    // negative rows and columns.
    if (!index.isValid() || index.column() >= columnCount() || index.row() >= FieldCount) {
        return {};
    }
    const TypedDeal& deal = m_deals[static_cast<std::size_t>(index.column())];
    const auto field = static_cast<Field>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // FeeAdded has no text of its own; it only answers CheckStateRole below.
        return field == FeeAdded ? QVariant() : QVariant(deal.texts[field]);
    case Qt::CheckStateRole:
        return field == FeeAdded ? QVariant(deal.feeAdded ? Qt::Checked : Qt::Unchecked)
                                 : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignVCenter | (IsNumberRow(field) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
    case Qt::ToolTipRole: {
        // Only the one marked cell answers these roles. The brush is returned only when
        // SetProblemBrush set one with a style, so otherwise the view's own background stays.
        if (index.column() != m_problemDeal || field != m_problemField) {
            return {};
        }
        if (role == Qt::ToolTipRole) {
            return m_problem;
        }
        return m_problemBrush.style() != Qt::NoBrush ? QVariant(m_problemBrush) : QVariant();
    }
    case Qt::AccessibleTextRole: {
        // A screen reader hears which deal and which field, then the value.
        const QString what = tr("%1, %2").arg(DealHeading(index.column()), FieldLabel(field));
        // For the check box only the deal and the field are given, with no value text.
        if (field == FeeAdded) {
            return what;
        }
        const QString text = deal.texts[field].trimmed();
        // Example: "Deal 1 (2-year fix), Initial rate, %: 4.19", or "…: empty" for a blank cell.
        return tr("%1: %2").arg(what, text.isEmpty() ? tr("empty") : text);
    }
    default:
        return {};
    }
}

bool DealTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() >= columnCount() || index.row() >= FieldCount) {
        return false;
    }
    TypedDeal& deal = m_deals[static_cast<std::size_t>(index.column())];
    const auto field = static_cast<Field>(index.row());
    // The fee row takes only CheckStateRole and text rows only EditRole; any other pairing returns
    // false. An unchanged value returns true without emitting dataChanged.
    if (field == FeeAdded && role == Qt::CheckStateRole) {
        const bool added = value.value<Qt::CheckState>() == Qt::Checked;
        if (added == deal.feeAdded) {
            return true;
        }
        deal.feeAdded = added;
    } else if (field != FeeAdded && role == Qt::EditRole) {
        const QString text = value.toString();
        if (text == deal.texts[field]) {
            return true;
        }
        deal.texts[field] = text;
    } else {
        return false;
    }
    // A new name changes what every cell of the deal is called.
    const QModelIndex first = field == Name ? this->index(0, index.column()) : index;
    const QModelIndex last = field == Name ? this->index(FieldCount - 1, index.column()) : index;
    emit dataChanged(first, last);
    return true;
}

QVariant DealTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Column headings are "Deal n" only, without the name that DealHeading adds; row headings are
    // the field labels.
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < columnCount() ? QVariant(tr("Deal %1").arg(section + 1))
                                                       : QVariant();
    }
    return section >= 0 && section < FieldCount ? QVariant(FieldLabel(static_cast<Field>(section)))
                                                : QVariant();
}

Qt::ItemFlags DealTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The fee row is a check box and every other cell is editable text.
    return index.row() == FeeAdded ? flags | Qt::ItemIsUserCheckable : flags | Qt::ItemIsEditable;
}

// The state is changed first, then the old cell and the new cell are re-emitted for Background and
// ToolTip only, so the view clears one and paints the other. A column out of range, such as -1,
// clears both the mark and the message.
void DealTableModel::MarkProblem(int column, Field field, const QString& problem) {
    const int before = m_problemDeal;
    const Field beforeField = m_problemField;
    m_problemDeal = column >= 0 && column < columnCount() ? column : -1;
    m_problemField = field;
    m_problem = m_problemDeal >= 0 ? problem : QString();
    const QList<int> roles = {Qt::BackgroundRole, Qt::ToolTipRole};
    // The old column is checked against the current count because columns may have changed since
    // it was marked.
    if (before >= 0 && before < columnCount()) {
        emit dataChanged(index(beforeField, before), index(beforeField, before), roles);
    }
    if (m_problemDeal >= 0) {
        emit dataChanged(index(field, column), index(field, column), roles);
    }
}

// Any input not listed gives nullopt, meaning no row of the table holds it.
std::optional<DealTableModel::Field> DealTableModel::FieldOf(DealInput input) {
    switch (input) {
    case DealInput::Name:
        return Name;
    case DealInput::InitialRate:
        return InitialRate;
    case DealInput::InitialMonths:
        return InitialMonths;
    case DealInput::ReversionRate:
        return ReversionRate;
    case DealInput::ProductFee:
        return ProductFee;
    case DealInput::OtherFees:
        return OtherFees;
    case DealInput::Cashback:
        return Cashback;
    case DealInput::EarlyRepaymentCharge:
        return EarlyRepaymentCharges;
    case DealInput::OverpaymentAllowance:
        return OverpaymentAllowance;
    default:
        return std::nullopt;
    }
}

// Reads columns left to right, and in each column name, initial period, initial rate, reversion
// rate, the three money fields, charges, then allowance. The period comes before the rate because
// an empty rate is allowed only for a zero period. The first unreadable cell stops the read.
DealTableModel::Reading DealTableModel::Read() const {
    Reading reading;
    for (std::size_t column = 0; column < m_deals.size(); ++column) {
        const TypedDeal& typed = m_deals[column];
        const auto text = [&typed](Field field) { return typed.texts[field].trimmed(); };
        // The deals are cleared, so a Reading never holds both deals and a problem.
        const auto refuse = [&](Field field, const QString& what, const QString& message) {
            reading.deals.clear();
            reading.problemDeal = static_cast<int>(column);
            reading.problemField = field;
            reading.problem =
                tr("%1, %2: %3").arg(DealHeading(static_cast<int>(column)), what, message);
            return reading;
        };
        // A number field; empty reads as `empty` where that may be left empty.
        const auto number = [&](Field field, std::optional<double> empty) -> std::optional<double> {
            if (text(field).isEmpty()) {
                return empty;
            }
            return ReadNumberText(text(field));
        };

        Deal deal;
        deal.name = text(Name).toStdString();
        // An empty initial period keeps the value a new Deal has.
        if (!text(InitialMonths).isEmpty()) {
            const std::optional<std::int32_t> months = ReadIntegerText(text(InitialMonths));
            if (!months) {
                return refuse(InitialMonths, tr("initial period"), EnterIntegerMessage());
            }
            deal.initialMonths = *months;
        }
        // A variable deal has no initial rate: it may be left empty.
        const std::optional<double> initialRate = number(
            InitialRate, deal.initialMonths == 0 ? std::optional<double>(0.0) : std::nullopt);
        if (!initialRate) {
            return refuse(InitialRate, tr("initial rate"), EnterNumberMessage());
        }
        deal.initialRate = *initialRate;
        // The reversion rate has no default: empty is refused just as unreadable text is.
        const std::optional<double> reversionRate = number(ReversionRate, std::nullopt);
        if (!reversionRate) {
            return refuse(ReversionRate, tr("reversion rate"), EnterNumberMessage());
        }
        deal.reversionRate = *reversionRate;
        // Product fee, other fees and cashback each read empty as 0 and write through their
        // pointer into deal.
        const struct {
            Field field;
            QString what;
            double* value;
        } money[] = {{ProductFee, tr("product fee"), &deal.productFee},
                     {OtherFees, tr("other fees"), &deal.otherFees},
                     {Cashback, tr("cashback"), &deal.cashback}};
        for (const auto& amount : money) {
            const std::optional<double> read = number(amount.field, 0.0);
            if (!read) {
                return refuse(amount.field, amount.what, EnterNumberMessage());
            }
            *amount.value = *read;
        }
        deal.feeAdded = typed.feeAdded;
        if (!text(EarlyRepaymentCharges).isEmpty()) {
            // Here commas separate years, so "5,4,3" is three charges, not a number with
            // separators. An empty item is refused with its year: "5,,3" fails at year 2, and a
            // trailing comma fails at the last year.
            const QStringList charges = text(EarlyRepaymentCharges).split(QLatin1Char(','));
            for (qsizetype year = 0; year < charges.size(); ++year) {
                const QString charge = charges[year].trimmed();
                const std::optional<double> read =
                    charge.isEmpty() ? std::nullopt : ReadNumberText(charge);
                if (!read) {
                    return refuse(EarlyRepaymentCharges,
                                  tr("early repayment charge in year %1").arg(year + 1),
                                  EnterNumberMessage());
                }
                deal.earlyRepaymentCharges.push_back(*read);
            }
        }
        // An empty allowance stays unset, unlike the money fields, which read empty as 0; Typed
        // writes an unset allowance back as empty text.
        if (!text(OverpaymentAllowance).isEmpty()) {
            const std::optional<double> read = number(OverpaymentAllowance, std::nullopt);
            if (!read) {
                return refuse(OverpaymentAllowance, tr("overpayment allowance"),
                              EnterNumberMessage());
            }
            deal.overpaymentAllowance = *read;
        }
        reading.deals.push_back(std::move(deal));
    }
    return reading;
}

// Writes each field in the form Read accepts: numbers through NumberFieldText, and charges joined
// by bare commas. FeeAdded has no text.
QString DealTableModel::Typed(const Deal& deal, Field field) {
    switch (field) {
    case Name:
        return QString::fromStdString(deal.name);
    case InitialRate:
        return NumberFieldText(deal.initialRate);
    case InitialMonths:
        return QString::fromStdString(WriteSignedField(deal.initialMonths));
    case ReversionRate:
        return NumberFieldText(deal.reversionRate);
    case ProductFee:
        return NumberFieldText(deal.productFee);
    case OtherFees:
        return NumberFieldText(deal.otherFees);
    case Cashback:
        return NumberFieldText(deal.cashback);
    case EarlyRepaymentCharges: {
        QStringList charges;
        for (const double charge : deal.earlyRepaymentCharges) {
            charges.append(NumberFieldText(charge));
        }
        return charges.join(QLatin1Char(','));
    }
    case OverpaymentAllowance:
        return deal.overpaymentAllowance ? NumberFieldText(*deal.overpaymentAllowance) : QString();
    case FeeAdded:
    case FieldCount:
        break;
    }
    return {};
}

void DealTableModel::SetDeals(const std::vector<Deal>& deals) {
    std::vector<TypedDeal> typed;
    for (const Deal& deal : deals) {
        TypedDeal shown;
        // Every one of the FieldCount texts is filled; FeeAdded's text is left empty and its value
        // goes into feeAdded.
        for (int field = 0; field < FieldCount; ++field) {
            shown.texts[static_cast<std::size_t>(field)] = Typed(deal, static_cast<Field>(field));
        }
        shown.feeAdded = deal.feeAdded;
        typed.push_back(std::move(shown));
    }
    SetTypedDeals(std::move(typed));
}

void DealTableModel::SetTypedDeals(std::vector<TypedDeal> deals) {
    // The reset makes views drop their indexes and read everything again; the mark is cleared
    // inside it because its column may no longer exist.
    beginResetModel();
    m_deals = std::move(deals);
    m_problemDeal = -1;
    endResetModel();
}

int DealTableModel::AddDeal(int like) {
    // Both AddDeal and DuplicateDeal refuse once kMaxDeals columns are shown.
    if (m_deals.size() >= kMaxDeals) {
        return -1;
    }
    const int column = columnCount();
    TypedDeal deal;
    // A like out of range, such as -1, leaves the rates and the period empty. The fees get the
    // text "0"; the charges and allowance stay empty.
    if (like >= 0 && like < column) {
        const TypedDeal& model = m_deals[static_cast<std::size_t>(like)];
        for (Field field : {InitialRate, InitialMonths, ReversionRate}) {
            deal.texts[field] = model.texts[field];
        }
    }
    // Example: with two deals, the new deal is column 2, named "Deal 3".
    deal.texts[Name] = tr("Deal %1").arg(column + 1);
    for (Field field : {ProductFee, OtherFees, Cashback}) {
        deal.texts[field] = QStringLiteral("0");
    }
    beginInsertColumns(QModelIndex(), column, column);
    m_deals.push_back(std::move(deal));
    endInsertColumns();
    return column;
}

int DealTableModel::DuplicateDeal(int column) {
    if (m_deals.size() >= kMaxDeals || column < 0 || column >= columnCount()) {
        return -1;
    }
    TypedDeal copy = m_deals[static_cast<std::size_t>(column)];
    const QString name = copy.texts[Name].trimmed();
    // A blank name stays blank, so the copy's heading is just its number.
    copy.texts[Name] = name.isEmpty() ? QString() : tr("%1 (copy)").arg(name);
    beginInsertColumns(QModelIndex(), column + 1, column + 1);
    m_deals.insert(m_deals.begin() + column + 1, std::move(copy));
    // The insert shifts every later column, so a marked column would point at another deal.
    m_problemDeal = -1;
    endInsertColumns();
    return column + 1;
}

bool DealTableModel::RemoveDeal(int column) {
    // The only deal cannot be removed, so the table always keeps at least one column.
    if (m_deals.size() <= 1 || column < 0 || column >= columnCount()) {
        return false;
    }
    beginRemoveColumns(QModelIndex(), column, column);
    m_deals.erase(m_deals.begin() + column);
    m_problemDeal = -1; // the window marks the problem of the deals left
    endRemoveColumns();
    // The deals after it have new numbers, in their headings and their cells' names.
    if (column < columnCount()) {
        emit headerDataChanged(Qt::Horizontal, column, columnCount() - 1);
        emit dataChanged(index(0, column), index(FieldCount - 1, columnCount() - 1),
                         {Qt::AccessibleTextRole});
    }
    return true;
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_table_model.cpp"
