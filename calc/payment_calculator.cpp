#include "calc/payment_calculator.h"

#include "calc/annuity.h"
#include "calc/payment_result.h"

namespace {
// The double nearest to 0.01: percentages are multiplied by it, never divided
// by 100, which would round differently for some inputs.
constexpr double kPercent = 0.01;
} // namespace

CPaymentCalculator::CPaymentCalculator(double dAmount, double dAnnualRate, std::int32_t nYears,
                                       PayPeriodicity periodicity)
    : m_dAmount(dAmount), m_dAnnualRate(dAnnualRate), m_nYears(nYears),
      m_periodicity(periodicity) {}

void CPaymentCalculator::FillResult(CPaymentResult* pResult) const {
    pResult->m_dAmountFinanced = m_dAmount;
}

CPaymentResult* CPaymentCalculator::NewResult() const { return new CPaymentResult; }

std::int32_t CPaymentCalculator::PeriodsPerYear() const { return ::PeriodsPerYear(m_periodicity); }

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

CMortgagePaymentCalculator::CMortgagePaymentCalculator(double dSalePrice, double dAnnualRate,
                                                       std::int32_t nYears,
                                                       PayPeriodicity periodicity,
                                                       double dPercentDown)
    : CPaymentCalculator(dSalePrice, dAnnualRate, nYears, periodicity),
      m_dPercentDown(dPercentDown) {}

void CMortgagePaymentCalculator::FillResult(CPaymentResult* pResult) const {
    auto* pMortgage = static_cast<CMortgageResult*>(pResult);
    const double down = (m_dPercentDown * m_dAmount) * kPercent;
    pMortgage->m_dDownPayment = down;
    pMortgage->m_dAmountFinanced = m_dAmount - down;
}

CPaymentResult* CMortgagePaymentCalculator::NewResult() const { return new CMortgageResult; }

std::unique_ptr<CPaymentCalculator> NewCalculator(const LoanTerms& terms) {
    if (terms.kind == LoanKind::Mortgage) {
        return std::make_unique<CMortgagePaymentCalculator>(
            terms.amount, terms.annualRate, terms.years, terms.periodicity, terms.percentDown);
    }
    return std::make_unique<CLoanCalculator>(terms.amount, terms.annualRate, terms.years,
                                             terms.periodicity);
}
