#include "res/report_dialog_template.h"

#include "platform/standard_ids.h"

// The templates keep one control (or one template line) to a line, as laid out.
// clang-format off
const DialogTemplate& ReportDialogTemplate() {
    using namespace ControlStyle;
    static const DialogTemplate report{
        IDD_REPORT,
        "Report",
        QSize(348, 164),
        DialogStyle::SystemMenu | DialogStyle::Resizable | DialogStyle::MaximizeBox,
        {
            {IDOK, ControlClass::Button, {}, "&Close", QRect(180, 144, 44, 14), TabStop | DefaultButton},
            {IDC_BROWSER, ControlClass::Custom, kBrowserControlClass, {}, QRect(7, 7, 334, 132), TabStop},
            {IDC_PRINT, ControlClass::Button, {}, "&Print...", QRect(72, 144, 48, 14), TabStop},
            {IDC_PRINT_PREVIEW, ControlClass::Button, {}, "Print Pre&view...", QRect(6, 144, 60, 14), TabStop},
            {IDC_SAVE_AS, ControlClass::Button, {}, "&Save as...", QRect(126, 144, 48, 14), TabStop},
        },
    };
    return report;
}
// clang-format on
