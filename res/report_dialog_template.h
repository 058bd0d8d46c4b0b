#pragma once

#include "platform/dialog_template.h"

// The report window's dialog template and its control ids.
constexpr int IDD_REPORT = 133;
constexpr int IDC_BROWSER = 1012;
constexpr int IDC_PRINT = 1013;
constexpr int IDC_PRINT_PREVIEW = 1014;
constexpr int IDC_SAVE_AS = 1015;

// Class name of the browser control in the template.
constexpr char kBrowserControlClass[] = "WebBrowser";

const DialogTemplate& ReportDialogTemplate();
