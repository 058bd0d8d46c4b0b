#pragma once

#include <cstdint>

// A payment and the period it starts in.
struct PaymentStep {
    std::int32_t period = 0;
    double payment = 0.0;
    double annualRate = 0.0; // in force from that period
};
