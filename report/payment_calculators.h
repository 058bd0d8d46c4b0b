#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calc/loan_terms.h"
#include "calc/payment_calculator.h"

// The two calculators the pages use: each works out its payment with the
// arithmetic of CPaymentCalculator and makes its own HTML report
// (loan_report.cpp, mortgage_report.cpp).

class CLoanCalculator : public CPaymentCalculator {
public:
    using CPaymentCalculator::CPaymentCalculator;
    std::string BuildReport(std::string strCurrency, bool bShowAmortization) override;
};

class CMortgagePaymentCalculator : public CPaymentCalculator {
public:
    CMortgagePaymentCalculator(double dSalePrice, double dAnnualRate, std::int32_t nYears,
                               PayPeriodicity periodicity, double dPercentDown);

    // Adds the down payment and finances the rest of the price.
    void FillResult(CPaymentResult* pResult) const override;
    CPaymentResult* NewResult() const override;
    std::string BuildReport(std::string strCurrency, bool bShowAmortization) override;

    double m_dPercentDown;
};

// The calculator for a loan's terms: a mortgage calculator for a mortgage,
// a loan calculator otherwise.
std::unique_ptr<CPaymentCalculator> NewCalculator(const LoanTerms& terms);
