#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QBrush>

#include "plan/payment_dates.h"
#include "planner/planner_figures.h"
#include "planner/planner_model.h"

// The schedule of a plan as a table: one row per period paid, and after the
// last period of each year a total row. A plan with a start date has a Date
// column after the Period, and its total rows name the months their year
// spans, as the plan report does. Rows are worked out when the view asks for
// them, so a plan of any length costs only what is on screen.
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
        DateColumn, // shown after the Period, and only for a plan with dates
        ColumnCount,
    };
    // True for a year-total row.
    static constexpr int YearTotalRole = Qt::UserRole + 1;

    explicit ScheduleTableModel(QObject* parent = nullptr);

    // Shows the plan of result (shared, not copied); null shows nothing.
    void SetResult(std::shared_ptr<const PlannerResult> result);
    // The background that sets total rows apart, from the view's palette.
    void SetTotalRowBrush(const QBrush& brush);

    // Whether the plan shown has dates, and so a Date column.
    bool HasDates() const { return m_calendar.has_value(); }
    // The column shown at a section, and the section a column is shown at
    // (-1 for the Date column of a plan without dates).
    Column ColumnAt(int section) const;
    int SectionOf(Column column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What the Period column says on a year's total row.
    static QString TotalText();

private:
    // Where a table row comes from: a plan row, or the total of a year.
    struct Source {
        const PlanRow* row = nullptr;
        const PlanYearTotal* total = nullptr;
    };
    Source SourceOf(int tableRow) const;
    QVariant DisplayText(const Source& source, Column column) const;

    std::shared_ptr<const PlannerResult> m_result;
    std::optional<PaymentCalendar> m_calendar; // the payment dates of a plan with a start date
    std::int32_t m_periodsPerYear = 0;
    QBrush m_totalBrush;
};
