// Remembering a window's inputs between runs: which widgets are inputs, which
// stored values an input takes, and a window's inputs stored, restored,
// dropped where the window cannot read them, and put back to their defaults.

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/field_text.h"
#include "platform/remembered_inputs.h"

namespace {

// A window with one input of each kind, showing its defaults, and one widget
// of each kind that is no input of its own.
class InputsWindow : public QWidget {
public:
    InputsWindow() {
        auto* layout = new QVBoxLayout(this);
        amount = Named(new QLineEdit(QStringLiteral("250000")), "amount");
        code = Named(new QLineEdit, "code");
        code->setMaxLength(5);
        code->setValidator(new QIntValidator(0, 99999, code));
        period = Named(new QSpinBox, "period");
        period->setRange(1, 100);
        currency = Named(new QComboBox, "currency");
        currency->addItems({"dollar", "euro", "pound"});
        pennies = Named(new QCheckBox, "pennies");
        shorten = Named(new QRadioButton, "shorten");
        lower = Named(new QRadioButton, "lower");
        shorten->setChecked(true);
        lumps = Named(new QTableWidget(0, 2), "lumps");
        auto* prototype = new QTableWidgetItem;
        prototype->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lumps->setItemPrototype(prototype);
        Named(new QPushButton, "add");
        for (QWidget* input : std::initializer_list<QWidget*>{amount, code, period, currency,
                                                              pennies, shorten, lower, lumps}) {
            layout->addWidget(input);
        }
        layout->addWidget(findChild<QPushButton*>("add"));
        layout->addWidget(new QLineEdit(QStringLiteral("unnamed")));
    }

    // The amount is read as the pages read numbers; the rest always reads.
    QWidget* FirstUnreadable() const {
        return ReadNumberField(amount->text().toStdString()) ? nullptr : amount;
    }

    RememberedInputs Remembered() {
        return RememberedInputs(QStringLiteral("Window"), InputsByObjectName(this),
                                [this] { return FirstUnreadable(); });
    }

    QLineEdit* amount;
    QLineEdit* code;
    QSpinBox* period;
    QComboBox* currency;
    QCheckBox* pennies;
    QRadioButton* shorten;
    QRadioButton* lower;
    QTableWidget* lumps;

private:
    template <typename T> T* Named(T* widget, const char* name) {
        widget->setParent(this);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
};

QStringList Cells(const QTableWidget* table) {
    return InputValue(table).toStringList();
}

TEST(RememberedInputs, NamedInputsAreFoundButNotTheirPartsButtonsOrUnnamedFields) {
    InputsWindow window;
    QStringList names;
    for (const NamedInput& input : InputsByObjectName(&window)) {
        names << input.name;
    }
    // The spin box's own line edit and the table's parts are Qt's, not inputs.
    EXPECT_EQ(names, QStringList({"amount", "code", "period", "currency", "pennies", "shorten",
                                  "lower", "lumps"}));
}

// Each input takes a stored value only as it was stored; anything else leaves
// the input as it was.
TEST(RememberedInputs, AnInputTakesOnlyAValueItCanHoldExactly) {
    const struct {
        const char* name;
        const char* input;
        QVariant value;
        bool taken;
        QVariant shown;
    } cases[] = {
        {"any text in a plain field", "amount", QString("12abc"), true, QString("12abc")},
        {"a list for a text", "amount", QStringList{"1", "2"}, false, QString("250000")},
        {"within the validator", "code", QString("42"), true, QString("42")},
        {"refused by the validator", "code", QString("4x"), false, QString()},
        {"longer than the field takes", "code", QString("123456"), false, QString()},
        {"a period in range", "period", QString("50"), true, QString("50")},
        {"a period below the range", "period", QString("0"), false, QString("1")},
        {"a period above the range", "period", QString("101"), false, QString("1")},
        {"a period that is no number", "period", QString("5x"), false, QString("1")},
        {"an entry of the list", "currency", QString("pound"), true, QString("pound")},
        {"an entry spelt otherwise", "currency", QString("Pound"), false, QString("dollar")},
        {"an entry the list lacks", "currency", QString("yen"), false, QString("dollar")},
        {"ticked", "pennies", QString("true"), true, QString("true")},
        {"neither true nor false", "pennies", QString("1"), false, QString("false")},
        {"the other radio button", "lower", QString("true"), true, QString("true")},
        {"whole rows", "lumps", QStringList{"12", "1000", "24", "5000"}, true,
         QStringList{"12", "1000", "24", "5000"}},
        {"half a row", "lumps", QStringList{"12", "1000", "24"}, false, QStringList()},
        {"one cell for two columns", "lumps", QString("12"), false, QStringList()},
        {"no cells", "lumps", QVariant(), true, QStringList()},
        {"a number for a table", "lumps", 12, false, QStringList()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputsWindow window;
        auto* input = window.findChild<QWidget*>(QString::fromLatin1(c.input));
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(SetInputValue(input, c.value), c.taken);
        EXPECT_EQ(InputValue(input), c.shown);
    }
}

TEST(RememberedInputs, RestoredTableRowsAreMadeFromTheTablesPrototype) {
    InputsWindow window;
    ASSERT_TRUE(SetInputValue(window.lumps, QStringList{"12", "1000"}));
    ASSERT_EQ(window.lumps->rowCount(), 1);
    EXPECT_EQ(window.lumps->item(0, 1)->text(), "1000");
    EXPECT_EQ(window.lumps->item(0, 1)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
}

class RememberedWindow : public testing::Test {
protected:
    // Changes every input of window from its default.
    static void Change(InputsWindow& window) {
        window.amount->setText("180,000");
        window.code->setText("7");
        window.period->setValue(13);
        window.currency->setCurrentText("pound");
        window.pennies->setChecked(true);
        window.lower->setChecked(true);
        SetInputValue(window.lumps, QStringList{"24", "5000"});
    }

    static void ExpectChanged(const InputsWindow& window) {
        EXPECT_EQ(window.amount->text(), "180,000");
        EXPECT_EQ(window.code->text(), "7");
        EXPECT_EQ(window.period->value(), 13);
        EXPECT_EQ(window.currency->currentText(), "pound");
        EXPECT_TRUE(window.pennies->isChecked());
        EXPECT_TRUE(window.lower->isChecked());
        EXPECT_FALSE(window.shorten->isChecked());
        EXPECT_EQ(Cells(window.lumps), QStringList({"24", "5000"}));
    }

    static void ExpectDefaults(const InputsWindow& window) {
        EXPECT_EQ(window.amount->text(), "250000");
        EXPECT_EQ(window.code->text(), "");
        EXPECT_EQ(window.period->value(), 1);
        EXPECT_EQ(window.currency->currentText(), "dollar");
        EXPECT_FALSE(window.pennies->isChecked());
        EXPECT_TRUE(window.shorten->isChecked());
        EXPECT_EQ(window.lumps->rowCount(), 0);
    }
};

TEST_F(RememberedWindow, WhatOneWindowStoredTheNextShows) {
    {
        InputsWindow window;
        RememberedInputs remembered = window.Remembered();
        Change(window);
        remembered.Store();
    }
    InputsWindow next;
    RememberedInputs remembered = next.Remembered();
    remembered.Restore();
    ExpectChanged(next);

    // The defaults are those the inputs had when the memory was made.
    remembered.ShowDefaults();
    ExpectDefaults(next);
}

TEST_F(RememberedWindow, NothingStoredChangesNothing) {
    InputsWindow window;
    window.Remembered().Restore();
    ExpectDefaults(window);
}

TEST_F(RememberedWindow, AStoredTextTheWindowCannotReadIsDroppedAndTheRestKept) {
    {
        QSettings settings;
        settings.setValue("Window/amount", "abc");
        settings.setValue("Window/period", "1e3");
        settings.setValue("Window/currency", "pound");
        settings.setValue("Window/lumps", QStringList{"12", "1000"});
    }
    InputsWindow window;
    window.Remembered().Restore();
    EXPECT_EQ(window.amount->text(), "250000"); // the window cannot read "abc"
    EXPECT_EQ(window.period->value(), 1);       // no whole number for the spin box
    EXPECT_EQ(window.currency->currentText(), "pound");
    EXPECT_EQ(Cells(window.lumps), QStringList({"12", "1000"}));
    EXPECT_EQ(window.FirstUnreadable(), nullptr);
}

TEST_F(RememberedWindow, ForgottenInputsComeBackAsTheirDefaults) {
    {
        InputsWindow window;
        RememberedInputs remembered = window.Remembered();
        Change(window);
        remembered.Store();
        remembered.Forget();
    }
    InputsWindow next;
    next.Remembered().Restore();
    ExpectDefaults(next);
}

} // namespace
