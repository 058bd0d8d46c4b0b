#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QBrush>
#include <QString>

#include "plan/deal.h"

// The deals being compared, as the user types them: one column per deal, one
// row per field of Deal. Cells hold the text typed, read with the pages'
// number rules only when the deals are read, so that a half-typed value is
// never lost; "fee added" is a check box. Names are UTF-8; the numbers are
// read as the pages read them ("4,5" is 4, "1,000" is 1000), except the early
// repayment charges, a list of percentages separated by commas ("5,4,3,2,1").
class DealTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The rows, in the order they show.
    enum Field {
        Name,
        InitialRate,
        InitialMonths,
        ReversionRate,
        ProductFee,
        FeeAdded,
        OtherFees,
        Cashback,
        EarlyRepaymentCharges,
        OverpaymentAllowance,
        FieldCount
    };

    // A deal as typed: the text of each field (that of FeeAdded unused).
    struct TypedDeal {
        std::array<QString, FieldCount> texts;
        bool feeAdded = false;
    };

    explicit DealTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The label of a field, as its row heading shows it ("Initial rate, %").
    static QString FieldLabel(Field field);

    // What reading the deals found: the deals, or the first cell that cannot
    // be read (column by column, top to bottom) and why.
    struct Reading {
        std::vector<Deal> deals;
        int problemDeal = -1; // the column, -1 when every cell was read
        Field problemField = Name;
        QString problem; // "Deal 2 (5-year fix), product fee: Please enter a number."
    };
    Reading Read() const;

    // Shows deals as the window writes numbers ("%.15g"), in place of those shown.
    void SetDeals(const std::vector<Deal>& deals);
    const std::vector<TypedDeal>& TypedDeals() const { return m_deals; }
    void SetTypedDeals(std::vector<TypedDeal> deals);

    // A new deal after the last: named for its column, with the rates and the
    // initial period of the deal in column `like`, without fees, cashback,
    // charges or allowance. Returns its column, or -1 when kMaxDeals are shown.
    int AddDeal(int like);
    // A copy of the deal in column, just after it; returns its column, or -1.
    int DuplicateDeal(int column);
    // Removes the deal in column; the last deal left stays.
    bool RemoveDeal(int column);

    // Marks the cell of a deal that cannot be read or compared: its
    // background, and the problem as its tooltip. A column of -1 marks none.
    void MarkProblem(int column, Field field, const QString& problem);
    void SetProblemBrush(const QBrush& brush) { m_problemBrush = brush; }
    // The field of a deal that an input of the comparison names, if any.
    static std::optional<Field> FieldOf(DealInput input);

    // Two example deals: what the window opens with before anything is remembered.
    static std::vector<Deal> ExampleDeals();

private:
    static QString Typed(const Deal& deal, Field field);
    QString DealHeading(int column) const;

    std::vector<TypedDeal> m_deals;
    int m_problemDeal = -1;
    Field m_problemField = Name;
    QString m_problem;
    QBrush m_problemBrush;
};
