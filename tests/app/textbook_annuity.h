#pragma once

#include <cmath>

// The textbook annuity formulas the tests work their figures out with, at a
// rate r per period.

// The level payment that repays amount over n periods.
inline double LevelPayment(double amount, int n, double r) {
    return amount * r / (1.0 - std::pow(1.0 + r, -n));
}

// What n level payments are worth today.
inline double PresentValue(double payment, int n, double r) {
    return payment * (1.0 - std::pow(1.0 + r, -n)) / r;
}
