#pragma once

#include <cstdint>

// The arithmetic of a level payment, shared by the calculators and the plan
// engine so that both produce the same bits.

// (annual rate x 0.01) / periods a year. The percentage is multiplied by the
// double nearest to 0.01, never divided by 100, which rounds differently for
// some inputs.
double PeriodicRate(double annualRate, std::int32_t periodsPerYear);

// The annuity factor 1/b + 1/b^2 + ... with b = 1 + rate per period, built
// one term at a time, smallest exponent first: the payments depend on exactly
// this order of rounding. A level payment over n periods is the balance
// divided by the sum of the first n terms.
class AnnuitySum {
public:
    explicit AnnuitySum(double ratePerPeriod) : m_base(1.0 + ratePerPeriod), m_power(m_base) {}

    // Adds the next term and returns the sum so far.
    double Next() {
        m_sum = m_sum + 1.0 / m_power;
        m_power = m_power * m_base;
        return m_sum;
    }

private:
    double m_base;
    double m_power;
    double m_sum = 0.0;
};

// The factor for a number of periods: 0 when there are none.
double AnnuityFactorOfPeriods(std::int32_t periods, double ratePerPeriod);
