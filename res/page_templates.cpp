#include "res/page_templates.h"

#include "platform/standard_ids.h"

// The templates keep one control (or one template line) to a line, as laid out.
// clang-format off
const DialogTemplate& MainDialogTemplate() {
    // No controls: the tabbed sheet and the menu bar are added by the window.
    static const DialogTemplate main{
        IDD_MAIN,
        "Pellmark's Loan & Mortgage Calculator UK",
        QSize(214, 210),
        DialogStyle::SystemMenu | DialogStyle::MinimizeBox,
        {},
    };
    return main;
}

const DialogTemplate& MortgagePageTemplate() {
    using namespace ControlStyle;
    static const DialogTemplate page{
        IDD_MORTGAGE_PAGE,
        "&Mortgage",
        QSize(193, 178),
        0,
        {
            {IDC_MORE_LINK, ControlClass::Button, {}, "Click here from more...", QRect(0, 30, 84, 12), TabStop},
            {IDC_SALE_PRICE, ControlClass::Edit, {}, {}, QRect(138, 54, 48, 12), TabStop | AlignRight},
            {IDC_PERCENT_DOWN, ControlClass::Edit, {}, {}, QRect(156, 72, 30, 12), TabStop | AlignRight},
            {IDC_YEARS, ControlClass::Edit, {}, {}, QRect(156, 90, 30, 12), TabStop | AlignRight},
            {IDC_RATE, ControlClass::Edit, {}, {}, QRect(156, 108, 30, 12), TabStop | AlignRight},
            {IDC_CURRENCY, ControlClass::ComboBox, {}, {}, QRect(150, 126, 36, 54), TabStop},
            {IDOK, ControlClass::Button, {}, "&Calculate", QRect(72, 162, 50, 14), TabStop | DefaultButton},
            {IDC_STATIC, ControlClass::GroupBox, {}, "Mortgage Information", QRect(0, 42, 192, 114), 0},
            {IDC_STATIC, ControlClass::Static, {}, "Sale &Price of Home:", QRect(6, 55, 78, 8), Group},
            {IDC_STATIC, ControlClass::Static, {}, "Percentage &Down, %:", QRect(6, 71, 78, 8), Group},
            {IDC_LENGTH_LABEL, ControlClass::Static, {}, "Length of mortgage, &years:", QRect(6, 90, 102, 8), Group},
            {IDC_RATE_LABEL, ControlClass::Static, {}, "Interest &rate, %:", QRect(6, 108, 102, 8), Group},
            {IDC_STATIC, ControlClass::Custom, kBannerControlClass, {}, QRect(0, 0, 193, 29), 0},
            {IDC_STATIC, ControlClass::Static, {}, "C&urrency:", QRect(6, 126, 78, 8), Group},
            {IDC_SHOW_AMORTIZATION, ControlClass::CheckBox, {}, "Show &amortization", QRect(6, 144, 96, 8), TabStop},
        },
        {
            {"Sale &Price of Home:", IDC_SALE_PRICE},
            {"Percentage &Down, %:", IDC_PERCENT_DOWN},
            {"Length of mortgage, &years:", IDC_YEARS},
            {"Interest &rate, %:", IDC_RATE},
            {"C&urrency:", IDC_CURRENCY},
        },
    };
    return page;
}

const DialogTemplate& LoanPageTemplate() {
    using namespace ControlStyle;
    static const DialogTemplate page{
        IDD_LOAN_PAGE,
        "L&oan",
        QSize(196, 178),
        0,
        {
            {IDC_MORE_LINK, ControlClass::Button, {}, "Click here from more...", QRect(0, 30, 84, 12), TabStop},
            {IDC_LOAN_AMOUNT, ControlClass::Edit, {}, {}, QRect(138, 54, 48, 12), TabStop | AlignRight},
            {IDC_YEARS, ControlClass::Edit, {}, {}, QRect(156, 72, 30, 12), TabStop | AlignRight},
            {IDC_RATE, ControlClass::Edit, {}, {}, QRect(156, 90, 30, 12), TabStop | AlignRight},
            {IDC_PERIODICITY, ControlClass::ComboBox, {}, {}, QRect(126, 108, 60, 78), TabStop},
            {IDC_CURRENCY, ControlClass::ComboBox, {}, {}, QRect(150, 126, 36, 54), TabStop},
            {IDOK, ControlClass::Button, {}, "&Calculate", QRect(72, 162, 50, 14), TabStop | DefaultButton},
            {IDC_STATIC, ControlClass::GroupBox, {}, "Loan Information", QRect(0, 42, 192, 114), 0},
            {IDC_STATIC, ControlClass::Static, {}, "&Loan amount:", QRect(6, 55, 78, 8), Group},
            {IDC_LENGTH_LABEL, ControlClass::Static, {}, "Length of loan, &years:", QRect(6, 72, 102, 8), Group},
            {IDC_RATE_LABEL, ControlClass::Static, {}, "Annual interest &rate, %:", QRect(6, 90, 102, 8), Group},
            {IDC_STATIC, ControlClass::Custom, kBannerControlClass, {}, QRect(0, 0, 193, 29), 0},
            {IDC_STATIC, ControlClass::Static, {}, "C&urrency:", QRect(6, 126, 78, 8), Group},
            {IDC_STATIC, ControlClass::Static, {}, "&Pay periodicity:", QRect(6, 108, 90, 8), Group},
            {IDC_SHOW_AMORTIZATION, ControlClass::CheckBox, {}, "Show &amortization", QRect(6, 144, 108, 8), TabStop},
        },
        {
            {"&Loan amount:", IDC_LOAN_AMOUNT},
            {"Length of loan, &years:", IDC_YEARS},
            {"Annual interest &rate, %:", IDC_RATE},
            {"&Pay periodicity:", IDC_PERIODICITY},
            {"C&urrency:", IDC_CURRENCY},
        },
    };
    return page;
}
// clang-format on
