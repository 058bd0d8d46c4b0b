#pragma once

#include <cstdint>
#include <vector>

#include "plan/loan_plan.h"

// A payment and the period it starts in.
struct PaymentStep {
    std::int32_t period;
    double payment;
    double annualRate; // in force from that period
};

// The payment of the first period and every later change of the scheduled
// payment, leaving out the last period paid, which settles what is left.
std::vector<PaymentStep> PaymentSteps(const LoanPlan& plan);
