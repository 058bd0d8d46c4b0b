#pragma once

#include <cstdint>
#include <string>

#include "calc/amortization_schedule.h"
#include "calc/pay_periodicity.h"
#include "calc/shared_ref.h"

class CPaymentResult;

// Turns the inputs of a page into the level payment per period. Nothing is
// validated: impossible inputs give infinite or not-a-number figures. The
// calculators that make the payment reports derive from it
// (report/payment_calculators.h).
class CPaymentCalculator {
public:
    CPaymentCalculator(double dAmount, double dAnnualRate, std::int32_t nYears,
                       PayPeriodicity periodicity);
    virtual ~CPaymentCalculator() = default;

    virtual void FillResult(CPaymentResult* pResult) const;
    virtual CPaymentResult* NewResult() const;
    virtual CSharedRef Calculate();
    // The complete HTML report as 8-bit text.
    virtual std::string BuildReport(std::string strCurrency, bool bShowAmortization) = 0;

    std::int32_t PeriodsPerYear() const;
    double AnnuityFactor(std::int32_t nYears, double dRatePerPeriod) const;
    AmortizationSchedule BuildSchedule(double dRatePerPeriod, double dPayment,
                                       double dStartingBalance) const;

    // (annual rate x 0.01) / periods a year, as Calculate and the reports use it.
    double RatePerPeriod() const;

    double m_dAmount;
    double m_dAnnualRate;
    std::int32_t m_nYears;
    PayPeriodicity m_periodicity;
    double m_dAnnuityFactor = 0.0;
};
