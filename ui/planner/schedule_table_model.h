#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QBrush>

#include "ui/planner/planner_figures.h"
#include "ui/planner/planner_model.h"

// The schedule of a plan as a table: one row per period paid, and after the
// last period of each year a total row. Rows are worked out when the view asks
// for them, so a plan of any length costs only what is on screen.
class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        PeriodColumn,
        YearColumn,
        RateColumn,
        PaymentColumn,
        InterestColumn,
        PrincipalColumn,
        OverpaymentColumn,
        BalanceColumn,
        ColumnCount,
    };
    // True for a year-total row.
    static constexpr int YearTotalRole = Qt::UserRole + 1;

    explicit ScheduleTableModel(QObject* parent = nullptr);

    // Shows the plan of result (shared, not copied); null shows nothing.
    void SetResult(std::shared_ptr<const PlannerResult> result);
    // The background that sets total rows apart, from the view's palette.
    void SetTotalRowBrush(const QBrush& brush);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Where a table row comes from: a plan row, or the total of a year.
    struct Source {
        const PlanRow* row = nullptr;
        const PlanYearTotal* total = nullptr;
    };
    Source SourceOf(int tableRow) const;
    QVariant DisplayText(const Source& source, int column) const;

    std::shared_ptr<const PlannerResult> m_result;
    std::vector<PlanYearTotal> m_totals;
    std::int32_t m_periodsPerYear = 0;
    QBrush m_totalBrush;
};
