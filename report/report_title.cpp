#include "report/report_title.h"

std::string_view PaymentReportTitle(LoanKind kind) {
    return kind == LoanKind::Mortgage ? "Mortgage Payment Report" : "Loan Payment Report";
}
