#include "ui/deals/deal_results_model.h"
#include "platform/core_text.h"

#include <QFont>

namespace {

QFont Bold() {
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

DealResultsModel::DealResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void DealResultsModel::SetResult(std::shared_ptr<const DealWindowResult> result) {
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

void DealResultsModel::SetCheapestBrush(const QBrush& brush) {
    m_cheapestBrush = brush;
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
    }
}

int DealResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_result == nullptr ? 0 : static_cast<int>(m_result->rows.size());
}

int DealResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_result == nullptr ? 0
                                                   : static_cast<int>(m_result->headings.size());
}

bool DealResultsModel::IsCheapest(int column) const {
    return m_result != nullptr && static_cast<std::size_t>(column) == m_result->comparison.cheapest;
}

QVariant DealResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const DealRow& row = m_result->rows[static_cast<std::size_t>(index.row())];
    const std::string& value = row.values[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return CoreText(value);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        return IsCheapest(index.column()) ? QVariant(Bold()) : QVariant();
    case Qt::BackgroundRole:
        return IsCheapest(index.column()) && m_cheapestBrush.style() != Qt::NoBrush
                   ? QVariant(m_cheapestBrush)
                   : QVariant();
    case Qt::AccessibleTextRole:
        // Which outcome and which figure, then the figure: "5-year fix, APRC: 6.2%".
        return tr("%1, %2: %3")
            .arg(CoreText(m_result->headings[static_cast<std::size_t>(index.column())]),
                 CoreText(row.label), value.empty() ? tr("empty") : CoreText(value));
    default:
        return {};
    }
}

QVariant DealResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (section < 0 || section >= count) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal
                   ? CoreText(m_result->headings[static_cast<std::size_t>(section)])
                   : CoreText(m_result->rows[static_cast<std::size_t>(section)].label);
    }
    if (role == Qt::FontRole && orientation == Qt::Horizontal && IsCheapest(section)) {
        return Bold();
    }
    return {};
}

// The class's meta-object code, compiled with this file.
#include "moc_deal_results_model.cpp"
