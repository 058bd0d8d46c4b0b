#include "ui/planner/schedule_table_model.h"

#include <QFont>
#include <QString>

#include "planner/planner_text.h"
#include "platform/core_text.h"
#include "report/plan_text.h"

namespace {} // namespace

ScheduleTableModel::ScheduleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScheduleTableModel::SetResult(std::shared_ptr<const PlannerResult> result) {
    beginResetModel();
    m_result = std::move(result);
    m_periodsPerYear = 0;
    m_calendar.reset();
    if (m_result != nullptr && m_result->refusal.empty()) {
        const LoanPlan& plan = m_result->Plan();
        m_periodsPerYear = plan.PeriodsPerYear();
        if (plan.startDate) {
            m_calendar.emplace(*plan.startDate, plan.terms.periodicity);
        }
    }
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

ScheduleTableModel::Column ScheduleTableModel::ColumnAt(int section) const {
    if (!HasDates() || section == PeriodColumn) {
        return static_cast<Column>(section);
    }
    return section == 1 ? DateColumn : static_cast<Column>(section - 1);
}

int ScheduleTableModel::SectionOf(Column column) const {
    if (column == DateColumn) {
        return HasDates() ? 1 : -1;
    }
    return HasDates() && column != PeriodColumn ? column + 1 : column;
}

void ScheduleTableModel::SetTotalRowBrush(const QBrush& brush) {
    m_totalBrush = brush;
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
    }
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || m_result == nullptr || !m_result->refusal.empty()) {
        return 0;
    }
    return static_cast<int>(m_result->Plan().rows.size() + m_result->yearTotals.size());
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : HasDates() ? ColumnCount : ColumnCount - 1;
}

ScheduleTableModel::Source ScheduleTableModel::SourceOf(int tableRow) const {
    const std::vector<PlanRow>& rows = m_result->Plan().rows;
    if (m_periodsPerYear <= 0) {
        return {&rows[static_cast<std::size_t>(tableRow)], nullptr};
    }
    // The periods run 1, 2, ... without gaps, so each full year takes
    // periodsPerYear rows and its total; the last year may be shorter.
    const std::size_t block = static_cast<std::size_t>(m_periodsPerYear) + 1;
    const std::size_t year = static_cast<std::size_t>(tableRow) / block;
    const std::size_t offset = static_cast<std::size_t>(tableRow) % block;
    const std::size_t rowIndex = year * static_cast<std::size_t>(m_periodsPerYear) + offset;
    if (offset < block - 1 && rowIndex < rows.size()) {
        return {&rows[rowIndex], nullptr};
    }
    return {nullptr, &m_result->yearTotals[year]};
}

QVariant ScheduleTableModel::DisplayText(const Source& source, Column column) const {
    if (source.total != nullptr) {
        const PlanYearTotal& total = *source.total;
        switch (column) {
        case PeriodColumn:
            return TotalText();
        case DateColumn:
            return CoreText(YearTotalLabel(total.year, m_calendar->DateOf(total.firstPeriod),
                                           m_calendar->DateOf(total.lastPeriod)));
        case YearColumn:
            return total.year;
        case RateColumn:
            return QString();
        case PaymentColumn:
            return CoreText(GroupedAmount(total.payment));
        case InterestColumn:
            return CoreText(GroupedAmount(total.interest));
        case PrincipalColumn:
            return CoreText(GroupedAmount(total.principal));
        case OverpaymentColumn:
            return CoreText(GroupedAmount(total.overpayment));
        case BalanceColumn:
            return CoreText(GroupedAmount(total.closingBalance));
        case ColumnCount:
            break;
        }
        return QVariant();
    }
    const PlanRow& row = *source.row;
    switch (column) {
    case PeriodColumn:
        return row.period;
    case DateColumn:
        return CoreText(ShortDate(m_calendar->DateOf(row.period)));
    case YearColumn:
        return YearOfPeriod(row.period, m_periodsPerYear);
    case RateColumn:
        return CoreText(RateText(row.annualRate));
    case PaymentColumn:
        return CoreText(GroupedAmount(row.payment));
    case InterestColumn:
        return CoreText(GroupedAmount(row.interest));
    case PrincipalColumn:
        return CoreText(GroupedAmount(row.principal));
    case OverpaymentColumn:
        return CoreText(GroupedAmount(row.overpayment));
    case BalanceColumn:
        return CoreText(GroupedAmount(row.balance));
    case ColumnCount:
        break;
    }
    return QVariant();
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return QVariant();
    }
    const Source source = SourceOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(source, ColumnAt(index.column()));
    case Qt::TextAlignmentRole:
        // Dates and the months of a year read from the left, figures from the right.
        return QVariant::fromValue(
            (ColumnAt(index.column()) == DateColumn ? Qt::AlignLeft : Qt::AlignRight) |
            Qt::AlignVCenter);
    case YearTotalRole:
        return source.total != nullptr;
    case Qt::FontRole:
        if (source.total != nullptr) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::BackgroundRole:
        return source.total != nullptr && m_totalBrush.style() != Qt::NoBrush
                   ? QVariant(m_totalBrush)
                   : QVariant();
    default:
        return QVariant();
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QString sign =
        m_result != nullptr ? CoreText(CurrencySign(m_result->Plan().terms.currency)) : QString();
    const auto amount = [&sign](const QString& label) {
        return sign.isEmpty() ? label : QStringLiteral("%1 (%2)").arg(label, sign);
    };
    switch (ColumnAt(section)) {
    case PeriodColumn:
        return tr("Period");
    case DateColumn:
        return tr("Date");
    case YearColumn:
        return tr("Year");
    case RateColumn:
        return tr("Rate");
    case PaymentColumn:
        return amount(tr("Payment"));
    case InterestColumn:
        return amount(tr("Interest"));
    case PrincipalColumn:
        return amount(tr("Principal"));
    case OverpaymentColumn:
        return amount(tr("Overpayment"));
    case BalanceColumn:
        return amount(tr("Balance"));
    case ColumnCount:
        break;
    }
    return QVariant();
}

QString ScheduleTableModel::TotalText() {
    return tr("Total");
}

// The class's meta-object code, compiled with this file.
#include "moc_schedule_table_model.cpp"
