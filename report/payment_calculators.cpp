#include "report/payment_calculators.h"

#include "calc/financing.h"
#include "calc/payment_result.h"

CMortgagePaymentCalculator::CMortgagePaymentCalculator(double dSalePrice, double dAnnualRate,
                                                       std::int32_t nYears,
                                                       PayPeriodicity periodicity,
                                                       double dPercentDown)
    : CPaymentCalculator(dSalePrice, dAnnualRate, nYears, periodicity),
      m_dPercentDown(dPercentDown) {}

void CMortgagePaymentCalculator::FillResult(CPaymentResult* pResult) const {
    auto* pMortgage = static_cast<CMortgageResult*>(pResult);
    const Financing financing = MortgageFinancing(m_dAmount, m_dPercentDown);
    pMortgage->m_dDownPayment = financing.downPayment;
    pMortgage->m_dAmountFinanced = financing.amountFinanced;
}

CPaymentResult* CMortgagePaymentCalculator::NewResult() const {
    return new CMortgageResult;
}

std::unique_ptr<CPaymentCalculator> NewCalculator(const LoanTerms& terms) {
    if (terms.kind == LoanKind::Mortgage) {
        return std::make_unique<CMortgagePaymentCalculator>(
            terms.amount, terms.annualRate, terms.years, terms.periodicity, terms.percentDown);
    }
    return std::make_unique<CLoanCalculator>(terms.amount, terms.annualRate, terms.years,
                                             terms.periodicity);
}
