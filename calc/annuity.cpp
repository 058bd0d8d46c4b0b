#include "calc/annuity.h"

#include "calc/percent.h"

double PeriodicRate(double annualRate, std::int32_t periodsPerYear) {
    const double annual = annualRate * kPercent;
    return annual / static_cast<double>(periodsPerYear);
}

double AnnuityFactorOfPeriods(std::int32_t periods, double ratePerPeriod) {
    AnnuitySum sum(ratePerPeriod);
    double factor = 0.0;
    for (std::int32_t i = 0; i < periods; ++i) {
        factor = sum.Next();
    }
    return factor;
}
