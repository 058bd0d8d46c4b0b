#pragma once

// The figures of one calculation. Records live on the heap and are shared
// through CSharedRef; the virtual destructor lets a CMortgageResult be
// destroyed whole through a CPaymentResult pointer.
class CPaymentResult {
public:
    virtual ~CPaymentResult() = default;

    double m_dAmountFinanced; // what the payments repay
    double m_dPayment;        // the payment per period
};

class CMortgageResult : public CPaymentResult {
public:
    double m_dDownPayment;
};
