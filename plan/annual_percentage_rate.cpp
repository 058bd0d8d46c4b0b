#include "plan/annual_percentage_rate.h"

#include <cmath>

double AnnualPercentageRate(double lent, double charges, std::span<const double> payments,
                            double firstYears, double stepYears) {
    // What the payments and charges are worth at rate X, less the money lent:
    // falls as X rises. The discount is carried from one payment to the next,
    // one power of the rate for each evaluation, however many payments.
    const bool regularFirst = firstYears == stepYears;
    const auto excess = [&](double x) {
        const double perStep = std::pow(1.0 + x, -stepYears);
        double discount = regularFirst ? 1.0 : std::pow(1.0 + x, stepYears - firstYears);
        double worth = charges;
        for (const double payment : payments) {
            discount = discount * perStep;
            worth = worth + payment * discount;
        }
        return worth - lent;
    };
    double low = -0.99;
    double high = 1.0;
    while (excess(high) > 0.0 && high < 1e6) {
        high = high * 2.0;
    }
    for (int i = 0; i < 200 && high - low > 1e-12; ++i) {
        const double middle = (low + high) / 2.0;
        (excess(middle) > 0.0 ? low : high) = middle;
    }
    return (low + high) / 2.0 * 100.0;
}
