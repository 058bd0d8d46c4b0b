#include "calc/payment_calculator.h"

#include "calc/annuity.h"
#include "calc/payment_result.h"

CPaymentCalculator::CPaymentCalculator(double dAmount, double dAnnualRate, std::int32_t nYears,
                                       PayPeriodicity periodicity)
    : m_dAmount(dAmount), m_dAnnualRate(dAnnualRate), m_nYears(nYears), m_periodicity(periodicity) {
}

void CPaymentCalculator::FillResult(CPaymentResult* pResult) const {
    pResult->m_dAmountFinanced = m_dAmount;
}

CPaymentResult* CPaymentCalculator::NewResult() const {
    return new CPaymentResult;
}

std::int32_t CPaymentCalculator::PeriodsPerYear() const {
    return ::PeriodsPerYear(m_periodicity);
}

double CPaymentCalculator::RatePerPeriod() const {
    return PeriodicRate(m_dAnnualRate, PeriodsPerYear());
}

CSharedRef CPaymentCalculator::Calculate() {
    CSharedRef result(NewResult());
    FillResult(result.Get());
    const double rate = RatePerPeriod();
    m_dAnnuityFactor = AnnuityFactor(m_nYears, rate);
    result->m_dPayment = result->m_dAmountFinanced / m_dAnnuityFactor;
    return result;
}

double CPaymentCalculator::AnnuityFactor(std::int32_t nYears, double dRatePerPeriod) const {
    return AnnuityFactorOfPeriods(PeriodCount(nYears, PeriodsPerYear()), dRatePerPeriod);
}
