#pragma once

#include <array>
#include <string_view>

#include "platform/dialog_template.h"

// The main window and the two input pages as dialog templates, with their
// control ids.

constexpr int IDD_MAIN = 102;
constexpr int IDD_MORTGAGE_PAGE = 129;
constexpr int IDD_LOAN_PAGE = 130;

constexpr int IDC_LENGTH_LABEL = 1001;
constexpr int IDC_RATE_LABEL = 1002;
constexpr int IDC_SALE_PRICE = 1004;
constexpr int IDC_PERCENT_DOWN = 1005;
constexpr int IDC_YEARS = 1006;
constexpr int IDC_RATE = 1007;
constexpr int IDC_MORE_LINK = 1016;
constexpr int IDC_CURRENCY = 1019;
constexpr int IDC_PERIODICITY = 1020;
constexpr int IDC_LOAN_AMOUNT = 1021;
constexpr int IDC_SHOW_AMORTIZATION = 1023;

// Controls without an id of their own.
constexpr int IDC_STATIC = -1;

// Class name of the banner bitmap control (IDB_BANNER, 327 x 47).
constexpr char kBannerControlClass[] = "Banner";

const DialogTemplate& MainDialogTemplate();
const DialogTemplate& MortgagePageTemplate();
const DialogTemplate& LoanPageTemplate();
