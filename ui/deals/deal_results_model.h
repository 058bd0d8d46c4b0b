#pragma once

#include <memory>

#include <QAbstractTableModel>
#include <QBrush>

#include "ui/deals/deal_window_result.h"

// The comparison's rows for a table view: one row per DealComparisonRows row,
// headed by its label, one column per outcome, headed by DealColumnHeadings
// (the cheapest marked "(cheapest)"). The cheapest column is also set in bold
// on a background of its own. Read only; the texts are the result's own.
class DealResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DealResultsModel(QObject* parent = nullptr);

    void SetResult(std::shared_ptr<const DealWindowResult> result);
    // The background of the cheapest column; none when empty.
    void SetCheapestBrush(const QBrush& brush);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool IsCheapest(int column) const;

    std::shared_ptr<const DealWindowResult> m_result;
    QBrush m_cheapestBrush;
};
