#include <vector>

#include "app_test_fixture.h"
#include "report/payment_calculators.h"
#include "res/page_templates.h"

namespace {

TEST_F(MainWindowTest, PagesStartWithTheirDefaults) {
    CMortgagePage& mortgage = m_window.m_pageMortgage;
    EXPECT_EQ(Edit(&mortgage, IDC_SALE_PRICE)->text(), "150000");
    EXPECT_EQ(Edit(&mortgage, IDC_PERCENT_DOWN)->text(), "15");
    EXPECT_EQ(Edit(&mortgage, IDC_YEARS)->text(), "20");
    EXPECT_EQ(Edit(&mortgage, IDC_RATE)->text(), "5");
    EXPECT_EQ(Edit(&mortgage, IDC_RATE)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(Box(&mortgage, IDC_SHOW_AMORTIZATION)->isChecked());

    CLoanPage& loan = m_window.m_pageLoan;
    EXPECT_EQ(Edit(&loan, IDC_LOAN_AMOUNT)->text(), "250000");
    EXPECT_EQ(Edit(&loan, IDC_YEARS)->text(), "15");
    EXPECT_EQ(Edit(&loan, IDC_RATE)->text(), "8");
    EXPECT_FALSE(Box(&loan, IDC_SHOW_AMORTIZATION)->isChecked());

    QStringList periodicities;
    for (int i = 0; i < List(&loan, IDC_PERIODICITY)->count(); ++i) {
        periodicities << List(&loan, IDC_PERIODICITY)->itemText(i);
    }
    EXPECT_EQ(periodicities, QStringList({"Weekly", "Bi-weekly", "Monthly", "Bi-monthly",
                                          "Quarterly", "Semi-annually", "Annual"}));
    EXPECT_EQ(List(&loan, IDC_PERIODICITY)->currentText(), "Monthly");
    for (QWidget* page : {static_cast<QWidget*>(&mortgage), static_cast<QWidget*>(&loan)}) {
        QComboBox* currency = List(page, IDC_CURRENCY);
        ASSERT_EQ(currency->count(), 3);
        EXPECT_EQ(currency->itemText(0), "dollar");
        EXPECT_EQ(currency->itemText(1), "euro");
        EXPECT_EQ(currency->itemText(2), "pound");
        EXPECT_EQ(currency->currentIndex(), 0);
    }
}

TEST_F(MainWindowTest, CalculateWithTheDefaultsGivesTheWorkedReports) {
    CMortgagePaymentCalculator mortgage(150000.0, 5.0, 20, Monthly, 15.0);
    EXPECT_EQ(CalculateExpectingReport(&m_window.m_pageMortgage), mortgage.BuildReport("$", false));

    Show(&m_window.m_pageLoan);
    CLoanCalculator loan(250000.0, 8.0, 15, Monthly);
    EXPECT_EQ(CalculateExpectingReport(&m_window.m_pageLoan), loan.BuildReport("$", false));
}

struct BadField {
    bool loanPage;
    std::vector<std::pair<int, const char*>> typed;
    const char* message;
    int focusedId;
};

void PrintTo(const BadField& c, std::ostream* out) {
    *out << (c.loanPage ? "loan page" : "mortgage page") << ", " << c.message;
}

class BadFieldTest : public MainWindowTest, public testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, TellsTheUserAndSelectsTheFieldAndShowsNoReport) {
    const BadField& c = GetParam();
    CPropertyPage* page = c.loanPage ? static_cast<CPropertyPage*>(&m_window.m_pageLoan)
                                     : static_cast<CPropertyPage*>(&m_window.m_pageMortgage);
    Show(page);
    for (const auto& [id, text] : c.typed) {
        Type(page, id, text);
    }
    const Message message = CalculateExpectingMessage(page); // the guard fails on a report window
    EXPECT_EQ(message.text, c.message);
    EXPECT_EQ(message.title, "Quillfen");
    QLineEdit* field = Edit(page, c.focusedId);
    EXPECT_EQ(field->window()->focusWidget(), field);
    EXPECT_EQ(field->selectedText(), field->text());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFieldTest,
    testing::Values(
        BadField{true, {{IDC_LOAN_AMOUNT, "abc"}}, "Please enter a number.", IDC_LOAN_AMOUNT},
        BadField{true, {{IDC_YEARS, ""}}, "Please enter an integer.", IDC_YEARS},
        BadField{true, {{IDC_RATE, "%8"}}, "Please enter a number.", IDC_RATE},
        // Only the first bad field is reported, in exchange order.
        BadField{true, {{IDC_RATE, "x"}, {IDC_YEARS, "y"}}, "Please enter an integer.", IDC_YEARS},
        BadField{false, {{IDC_SALE_PRICE, ""}}, "Please enter a number.", IDC_SALE_PRICE},
        BadField{false,
                 {{IDC_PERCENT_DOWN, ""}, {IDC_YEARS, ""}},
                 "Please enter a number.",
                 IDC_PERCENT_DOWN},
        BadField{false, {{IDC_YEARS, ""}}, "Please enter a positive integer.", IDC_YEARS},
        BadField{false, {{IDC_RATE, "five"}}, "Please enter a number.", IDC_RATE}));

TEST_F(MainWindowTest, AFailedReadKeepsEarlierFieldsNewValuesAndTheRestOld) {
    CLoanPage& loan = m_window.m_pageLoan;
    Show(&loan);
    Type(&loan, IDC_LOAN_AMOUNT, "1000");
    Type(&loan, IDC_YEARS, "x");
    Type(&loan, IDC_RATE, "3");
    CalculateExpectingMessage(&loan);
    EXPECT_EQ(loan.m_dLoanAmount, 1000.0);
    EXPECT_EQ(loan.m_nLoanYears, 15);
    EXPECT_EQ(loan.m_dLoanRate, 8.0);
}

TEST_F(MainWindowTest, OddInputsAreReadAsFarAsTheyGoAndKeptAsTyped) {
    CLoanPage& loan = m_window.m_pageLoan;
    Show(&loan);
    Type(&loan, IDC_LOAN_AMOUNT, "12abc");
    Type(&loan, IDC_YEARS, "15.9");
    Type(&loan, IDC_RATE, "7.5%");
    CLoanCalculator expected(12.0, 7.5, 15, Monthly);
    EXPECT_EQ(CalculateExpectingReport(&loan), expected.BuildReport("$", false));
    EXPECT_EQ(Edit(&loan, IDC_LOAN_AMOUNT)->text(), "12abc"); // not written back
    EXPECT_EQ(Edit(&loan, IDC_YEARS)->text(), "15.9");
}

TEST_F(MainWindowTest, AnAmountGroupedInThousandsIsTheWholeAmount) {
    CLoanPage& loan = m_window.m_pageLoan;
    Show(&loan);
    Type(&loan, IDC_LOAN_AMOUNT, "250,000");
    Type(&loan, IDC_RATE, "7.25");
    CLoanCalculator expected(250000.0, 7.25, 15, Monthly);
    EXPECT_EQ(CalculateExpectingReport(&loan), expected.BuildReport("$", false));
    EXPECT_EQ(Edit(&loan, IDC_LOAN_AMOUNT)->text(), "250,000");

    Type(&m_window.m_pageMortgage, IDC_SALE_PRICE, "1,234.50");
    CMortgagePaymentCalculator mortgage(1234.5, 5.0, 20, Monthly, 15.0);
    EXPECT_EQ(CalculateExpectingReport(&m_window.m_pageMortgage), mortgage.BuildReport("$", false));
}

TEST_F(MainWindowTest, EveryCurrencyAndPeriodicityReachesTheReport) {
    const char* symbols[] = {"$", "&#8364;", "&#8356;"};
    for (int currency = 0; currency < 3; ++currency) {
        List(&m_window.m_pageMortgage, IDC_CURRENCY)->setCurrentIndex(currency);
        CMortgagePaymentCalculator mortgage(150000.0, 5.0, 20, Monthly, 15.0);
        EXPECT_EQ(CalculateExpectingReport(&m_window.m_pageMortgage),
                  mortgage.BuildReport(symbols[currency], false));
    }

    CLoanPage& loan = m_window.m_pageLoan;
    Show(&loan);
    Box(&loan, IDC_SHOW_AMORTIZATION)->setChecked(true);
    Type(&loan, IDC_YEARS, "1");
    for (int periodicity = 0; periodicity < 7; ++periodicity) {
        List(&loan, IDC_PERIODICITY)->setCurrentIndex(periodicity);
        List(&loan, IDC_CURRENCY)->setCurrentIndex(periodicity % 3);
        CLoanCalculator expected(250000.0, 8.0, 1, static_cast<PayPeriodicity>(periodicity));
        EXPECT_EQ(CalculateExpectingReport(&loan),
                  expected.BuildReport(symbols[periodicity % 3], true))
            << periodicity;
    }
}

struct LengthCase {
    bool loanPage;
    const char* years;
    const char* periodicity; // loan page only
    bool amortization;
    QMessageBox::Icon icon;
    const char* messageStart;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << (c.loanPage ? "loan page, " : "mortgage page, ") << c.years << " years "
         << c.periodicity;
}

constexpr const char* kTooShort = "Please enter a length of at least 1 year.";

class LengthLimitTest : public MainWindowTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(LengthLimitTest, RefusesWithAMessageOnTheYearsField) {
    const LengthCase& c = GetParam();
    CPropertyPage* page = c.loanPage ? static_cast<CPropertyPage*>(&m_window.m_pageLoan)
                                     : static_cast<CPropertyPage*>(&m_window.m_pageMortgage);
    Show(page);
    Type(page, IDC_YEARS, c.years);
    if (c.loanPage) {
        List(page, IDC_PERIODICITY)->setCurrentText(c.periodicity);
    }
    Box(page, IDC_SHOW_AMORTIZATION)->setChecked(c.amortization);
    const Message message = CalculateExpectingMessage(page);
    EXPECT_TRUE(message.text.startsWith(c.messageStart)) << message.text.toStdString();
    EXPECT_EQ(message.icon, c.icon);
    EXPECT_EQ(page->window()->focusWidget(), Edit(page, IDC_YEARS));
    EXPECT_EQ(Edit(page, IDC_YEARS)->selectedText(), c.years);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthLimitTest,
    testing::Values(
        // More payments than a 32-bit count holds.
        LengthCase{true, "41297763", "Weekly", false, QMessageBox::Warning,
                   "The length is too long"},
        LengthCase{true, "99999999999", "Annual", false, QMessageBox::Warning,
                   "The length is too long"},
        LengthCase{false, "178956971", "", false, QMessageBox::Warning, "The length is too long"},
        LengthCase{false, "4294967296", "", false, QMessageBox::Warning, "The length is too long"},
        LengthCase{false, "3000000000", "", false, QMessageBox::Warning, "The length is too long"},
        // The same, typed as negative lengths: not "too long".
        LengthCase{true, "-200000000", "Weekly", false, QMessageBox::Warning,
                   "The negative length is too large"},
        LengthCase{true, "-99999999999", "Annual", false, QMessageBox::Warning,
                   "The negative length is too large"},
        LengthCase{false, "-1000000000", "", false, QMessageBox::Warning,
                   "The negative length is too large"},
        LengthCase{false, "-4294967296", "", false, QMessageBox::Warning,
                   "The negative length is too large"},
        // No payments at all, or a negative number of them: the mortgage's
        // unsigned "-5" goes over as -5 years, not 4294967291.
        LengthCase{true, "0", "Monthly", false, QMessageBox::Warning, kTooShort},
        LengthCase{true, "-1", "Weekly", true, QMessageBox::Warning, kTooShort},
        LengthCase{false, "0", "", false, QMessageBox::Warning, kTooShort},
        LengthCase{false, "-5", "", true, QMessageBox::Warning, kTooShort},
        // Countable, but too large a report to make and show.
        LengthCase{true, "20000", "Weekly", true, QMessageBox::Critical,
                   "The amortization schedule"},
        LengthCase{true, "1000000", "Weekly", false, QMessageBox::Critical,
                   "There would be more"}));

TEST_F(MainWindowTest, AVeryLongLoanWithoutAmortizationStillReports) {
    CLoanPage& loan = m_window.m_pageLoan;
    Show(&loan);
    Type(&loan, IDC_YEARS, "20000");
    List(&loan, IDC_PERIODICITY)->setCurrentText("Weekly");
    CLoanCalculator expected(250000.0, 8.0, 20000, Weekly);
    EXPECT_EQ(CalculateExpectingReport(&loan), expected.BuildReport("$", false));
}

} // namespace

namespace {

// Figures that would overflow are refused on the field to blame, by its name,
// with that field's text selected; the report never shows "$inf" or "$-nan".
TEST_F(MainWindowTest, FiguresThatWouldOverflowNameTheirField) {
    const std::string nines(400, '9'); // read as infinity
    const struct {
        bool loanPage;
        int field;
        const char* text;
        const char* message;
    } cases[] = {
        {true, IDC_RATE, "1e308", "Annual interest rate, %: too large: the figures overflow"},
        {false, IDC_SALE_PRICE, "1e308", "Sale Price of Home: too large: the figures overflow"},
        {false, IDC_SALE_PRICE, nines.c_str(),
         "Sale Price of Home: too large: the figures overflow"},
        {false, IDC_RATE, "100000", "Interest rate, %: too large: the figures overflow"},
        // The payment and every row are finite, the totals are not.
        {true, IDC_LOAN_AMOUNT, "1.2e308", "Loan amount: too large: the figures overflow"},
        {false, IDC_PERCENT_DOWN, "1e308", "Percentage Down, %: too large: the figures overflow"},
        {true, IDC_RATE, "1.7976931348623157e308",
         "Annual interest rate, %: too large: the figures overflow"},
    };
    for (const auto& c : cases) {
        CPropertyPage* page = c.loanPage ? static_cast<CPropertyPage*>(&m_window.m_pageLoan)
                                         : static_cast<CPropertyPage*>(&m_window.m_pageMortgage);
        Show(page);
        const QString before = Edit(page, c.field)->text();
        Type(page, c.field, c.text);
        const Message message = CalculateExpectingMessage(page);
        EXPECT_EQ(message.text.toStdString(), c.message);
        EXPECT_EQ(page->window()->focusWidget(), Edit(page, c.field));
        EXPECT_EQ(Edit(page, c.field)->selectedText().toStdString(), std::string(c.text));
        Type(page, c.field, before);
    }
}

} // namespace
