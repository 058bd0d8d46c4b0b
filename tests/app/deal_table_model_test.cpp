// The deals table as the user fills it: what its cells show, and how their
// texts are read into deals (the pages' number rules, the charges as a list,
// cells that may be left empty) or refused with the cell named.

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ui/deals/deal_table_model.h"

namespace {

using Field = DealTableModel::Field;

QStringList Column(const DealTableModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex cell = model.index(row, column);
        cells.append(
            row == DealTableModel::FeeAdded
                ? (model.data(cell, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked
                       ? "[x]"
                       : "[ ]")
                : model.data(cell).toString());
    }
    return cells;
}

TEST(DealTableModel, OpensWithTwoExampleDealsUnderTheirFieldNames) {
    const DealTableModel model;
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Deal 1");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Deal 2");
    QStringList fields;
    for (int row = 0; row < model.rowCount(); ++row) {
        fields.append(model.headerData(row, Qt::Vertical).toString());
    }
    EXPECT_EQ(fields, QStringList({"Name", "Initial rate, %", "Initial period, months",
                                   "Reversion rate, %", "Product fee", "Fee added to the loan",
                                   "Other fees", "Cashback", "Early repayment charges, % by year",
                                   "Overpayment allowance, % a year"}));
    EXPECT_EQ(Column(model, 0), QStringList({"2-year fix", "4.19", "24", "7.99", "999", "[ ]", "0",
                                             "0", "2,1", "10"}));
    EXPECT_EQ(Column(model, 1), QStringList({"5-year fix", "4.49", "60", "7.99", "0", "[ ]", "0",
                                             "0", "5,4,3,2,1", "10"}));
    // Every cell can be changed: the fee's check box by ticking, the rest by typing.
    for (int row = 0; row < model.rowCount(); ++row) {
        const Qt::ItemFlags flags = model.flags(model.index(row, 0));
        EXPECT_EQ(flags.testFlag(Qt::ItemIsUserCheckable), row == DealTableModel::FeeAdded) << row;
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), row != DealTableModel::FeeAdded) << row;
    }
}

// One cell of the first deal typed, on top of the example deals.
struct ReadCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> typed;
    std::function<void(Deal&)> expected; // the first deal as read; none when refused
    const char* problem = "";
    Field problemField = DealTableModel::Name;
};

TEST(DealTableModel, ReadsCellsWithThePagesRulesOrNamesTheCellThatCannotBeRead) {
    const ReadCase cases[] = {
        {"charges with spaces",
         {{DealTableModel::EarlyRepaymentCharges, "5, 4 ,3"}},
         [](Deal& d) {
             d.earlyRepaymentCharges = {5, 4, 3};
         }},
        {"no charges",
         {{DealTableModel::EarlyRepaymentCharges, "  "}},
         [](Deal& d) { d.earlyRepaymentCharges.clear(); }},
        {"a charge missing",
         {{DealTableModel::EarlyRepaymentCharges, "5,,3"}},
         nullptr,
         "Deal 1 (2-year fix), early repayment charge in year 2: Please enter a number.",
         DealTableModel::EarlyRepaymentCharges},
        {"a comma at the end",
         {{DealTableModel::EarlyRepaymentCharges, "5,4,"}},
         nullptr,
         "Deal 1 (2-year fix), early repayment charge in year 3: Please enter a number.",
         DealTableModel::EarlyRepaymentCharges},
        {"no allowance",
         {{DealTableModel::OverpaymentAllowance, ""}},
         [](Deal& d) { d.overpaymentAllowance.reset(); }},
        {"allowance with a sign",
         {{DealTableModel::OverpaymentAllowance, "12.5%"}},
         [](Deal& d) { d.overpaymentAllowance = 12.5; }},
        {"fee in thousands",
         {{DealTableModel::ProductFee, "1,250"}},
         [](Deal& d) { d.productFee = 1250; }},
        {"fee as far as a number goes",
         {{DealTableModel::ProductFee, "4,5"}},
         [](Deal& d) { d.productFee = 4; }},
        {"no fees",
         {{DealTableModel::ProductFee, ""},
          {DealTableModel::OtherFees, ""},
          {DealTableModel::Cashback, ""}},
         [](Deal& d) { d.productFee = 0; }},
        {"a fee that is no number",
         {{DealTableModel::OtherFees, "some"}},
         nullptr,
         "Deal 1 (2-year fix), other fees: Please enter a number.",
         DealTableModel::OtherFees},
        {"variable, its initial rate left empty",
         {{DealTableModel::InitialMonths, ""}, {DealTableModel::InitialRate, ""}},
         [](Deal& d) {
             d.initialMonths = 0;
             d.initialRate = 0;
         }},
        {"a fix without its rate",
         {{DealTableModel::InitialRate, ""}},
         nullptr,
         "Deal 1 (2-year fix), initial rate: Please enter a number.",
         DealTableModel::InitialRate},
        {"months as %d reads them",
         {{DealTableModel::InitialMonths, "18.9"}},
         [](Deal& d) { d.initialMonths = 18; }},
        {"months that are no integer",
         {{DealTableModel::InitialMonths, "two"}},
         nullptr,
         "Deal 1 (2-year fix), initial period: Please enter an integer.",
         DealTableModel::InitialMonths},
        {"months beyond 32 bits",
         {{DealTableModel::InitialMonths, "99999999999"}},
         nullptr,
         "Deal 1 (2-year fix), initial period: Please enter an integer.",
         DealTableModel::InitialMonths},
        {"no reversion rate",
         {{DealTableModel::ReversionRate, ""}},
         nullptr,
         "Deal 1 (2-year fix), reversion rate: Please enter a number.",
         DealTableModel::ReversionRate},
        {"a name with spaces around it",
         {{DealTableModel::Name, "  Tracker "}},
         [](Deal& d) { d.name = "Tracker"; }},
        {"a name in UTF-8",
         {{DealTableModel::Name, "Fünf Jahre"}},
         [](Deal& d) { d.name = "F\xC3\xBCnf Jahre"; }},
        {"a deal without a name, refused",
         {{DealTableModel::Name, ""}, {DealTableModel::Cashback, "x"}},
         nullptr,
         "Deal 1, cashback: Please enter a number.",
         DealTableModel::Cashback},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        DealTableModel model;
        const std::vector<Deal> examples = DealTableModel::ExampleDeals();
        for (const auto& [field, text] : c.typed) {
            ASSERT_TRUE(model.setData(model.index(field, 0), QString::fromUtf8(text)));
        }
        const DealTableModel::Reading reading = model.Read();
        if (!c.expected) {
            EXPECT_EQ(reading.problem.toStdString(), c.problem);
            EXPECT_EQ(reading.problemDeal, 0);
            EXPECT_EQ(reading.problemField, c.problemField);
            EXPECT_TRUE(reading.deals.empty());
            continue;
        }
        ASSERT_EQ(reading.problemDeal, -1) << reading.problem.toStdString();
        ASSERT_EQ(reading.deals.size(), 2u);
        Deal expected = examples[0];
        c.expected(expected);
        const Deal& read = reading.deals[0];
        EXPECT_EQ(read.name, expected.name);
        EXPECT_EQ(read.initialRate, expected.initialRate);
        EXPECT_EQ(read.initialMonths, expected.initialMonths);
        EXPECT_EQ(read.reversionRate, expected.reversionRate);
        EXPECT_EQ(read.productFee, expected.productFee);
        EXPECT_EQ(read.feeAdded, expected.feeAdded);
        EXPECT_EQ(read.otherFees, expected.otherFees);
        EXPECT_EQ(read.cashback, expected.cashback);
        EXPECT_EQ(read.earlyRepaymentCharges, expected.earlyRepaymentCharges);
        EXPECT_EQ(read.overpaymentAllowance, expected.overpaymentAllowance);
    }
}

// Deals shown (as a scenario opens them) read back as the same deals.
TEST(DealTableModel, DealsShownReadBackAsTheyWere) {
    Deal tracker;
    tracker.name = "Tracker";
    tracker.reversionRate = 5.35;
    tracker.feeAdded = true;
    tracker.productFee = 1499.5;
    tracker.otherFees = 350;
    tracker.cashback = 1000;
    Deal fix;
    fix.name = "";
    fix.initialRate = 3.875;
    fix.initialMonths = 120;
    fix.reversionRate = 6.0;
    fix.earlyRepaymentCharges = {5, 5, 4.5, 4, 3.25, 3, 2, 1.5, 1, 0.5};
    fix.overpaymentAllowance = 0.0;
    DealTableModel model;
    model.SetDeals({tracker, fix});
    EXPECT_EQ(Column(model, 1), QStringList({"", "3.875", "120", "6", "0", "[ ]", "0", "0",
                                             "5,5,4.5,4,3.25,3,2,1.5,1,0.5", "0"}));
    const DealTableModel::Reading reading = model.Read();
    ASSERT_EQ(reading.problemDeal, -1) << reading.problem.toStdString();
    ASSERT_EQ(reading.deals.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Deal& shown = i == 0 ? tracker : fix;
        const Deal& read = reading.deals[i];
        EXPECT_EQ(read.name, shown.name);
        EXPECT_EQ(read.initialRate, shown.initialRate);
        EXPECT_EQ(read.initialMonths, shown.initialMonths);
        EXPECT_EQ(read.reversionRate, shown.reversionRate);
        EXPECT_EQ(read.productFee, shown.productFee);
        EXPECT_EQ(read.feeAdded, shown.feeAdded);
        EXPECT_EQ(read.otherFees, shown.otherFees);
        EXPECT_EQ(read.cashback, shown.cashback);
        EXPECT_EQ(read.earlyRepaymentCharges, shown.earlyRepaymentCharges);
        EXPECT_EQ(read.overpaymentAllowance, shown.overpaymentAllowance);
    }
}

} // namespace
