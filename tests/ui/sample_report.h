#pragma once

#include <string>

#include <QByteArray>

#include "calc/pay_periodicity.h"
#include "report/payment_calculators.h"

// The report the report window's tests show: the mortgage page's defaults,
// with or without the schedule.
inline std::string MortgageReport(bool amortization) {
    return CMortgagePaymentCalculator(150000.0, 5.0, 20, Monthly, 15.0)
        .BuildReport("$", amortization);
}

inline QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
