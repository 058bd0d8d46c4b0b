#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/loan_terms.h"
#include "plan/calendar_date.h"

// One period of a computed plan.
struct PlanRow {
    std::int32_t period; // counted from 1
    double annualRate;   // percent, in force during the period
    double payment;      // the scheduled payment: interest + principal
    double interest;
    double principal;
    double overpayment; // paid on top of the scheduled payment
    double balance;     // outstanding after the period
};

// A loan worked out: its terms, the level payment, one row per period paid
// and the totals of those rows.
struct LoanPlan {
    LoanTerms terms;
    double amountFinanced = 0.0;
    double downPayment = 0.0; // mortgages only
    double payment = 0.0;     // the level payment of the first period
    std::vector<PlanRow> rows;
    double totalInterest = 0.0;
    double totalPrincipal = 0.0;
    double totalOverpayment = 0.0;
    // The day the money was lent, when the plan has dates: payment k falls k
    // periods after it (see payment_dates.h).
    std::optional<CalendarDate> startDate;

    std::int32_t PeriodsPerYear() const;
    double TotalPaid() const { return totalInterest + totalPrincipal + totalOverpayment; }
};
