#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calc/payment_result.h"
#include "report/payment_calculators.h"
#include "same_bits.h"

namespace {

struct LoanCase {
    const char* what;
    double amount;
    double rate;
    std::int32_t years;
    PayPeriodicity periodicity;
    double ratePerPeriod;
    double factor;
    double payment;
};

// Figures to the last bit, from the running sum of reciprocals.
constexpr LoanCase kLoanCases[] = {
    {"default loan", 250000.0, 8.0, 15, Monthly, 0.006666666666666667, 104.6405921565827,
     2389.130210825867},
    {"zero rate", 1200.0, 0.0, 1, Monthly, 0.0, 12.0, 100.0},
    {"one period", 1000.0, 10.0, 1, Annual, 0.1, 0.9090909090909091, 1100.0},
    {"quarterly", 1000.0, 12.0, 1, Quarterly, 0.03, 3.71709840281037, 269.0270451930825},
};

TEST(CLoanCalculator, WorkedValuesHoldBitForBit) {
    for (const LoanCase& c : kLoanCases) {
        SCOPED_TRACE(c.what);
        CLoanCalculator calculator(c.amount, c.rate, c.years, c.periodicity);
        const CSharedRef result = calculator.Calculate();
        EXPECT_TRUE(SameBits(calculator.RatePerPeriod(), c.ratePerPeriod));
        EXPECT_TRUE(SameBits(calculator.m_dAnnuityFactor, c.factor));
        EXPECT_TRUE(SameBits(result->m_dAmountFinanced, c.amount));
        EXPECT_TRUE(SameBits(result->m_dPayment, c.payment));
    }
}

TEST(CLoanCalculator, PercentIsTimesOneHundredthNotDividedByAHundred) {
    CLoanCalculator calculator(1000.0, 0.13, 1, Annual);
    EXPECT_TRUE(SameBits(calculator.RatePerPeriod(), 0.0013000000000000002));
    EXPECT_FALSE(SameBits(calculator.RatePerPeriod(), 0.13 / 100.0));
}

TEST(CMortgagePaymentCalculator, DefaultMortgageHoldsBitForBit) {
    CMortgagePaymentCalculator calculator(150000.0, 5.0, 20, Monthly, 15.0);
    const CSharedRef result = calculator.Calculate();
    const auto& mortgage = dynamic_cast<const CMortgageResult&>(*result);
    EXPECT_TRUE(SameBits(calculator.RatePerPeriod(), 0.004166666666666667));
    EXPECT_TRUE(SameBits(calculator.m_dAnnuityFactor, 151.52531307432292));
    EXPECT_TRUE(SameBits(mortgage.m_dDownPayment, 22500.0));
    EXPECT_TRUE(SameBits(mortgage.m_dAmountFinanced, 127500.0));
    EXPECT_TRUE(SameBits(mortgage.m_dPayment, 841.4435675012363));
}

struct DownCase {
    double percentDown;
    double down;
    double financed;
};

TEST(CMortgagePaymentCalculator, DownPaymentEdges) {
    const DownCase cases[] = {
        {0.0, 0.0, 150000.0},        // the whole price is financed
        {100.0, 150000.0, 0.0},      // nothing left to repay: a payment of 0.0
        {120.0, 180000.0, -30000.0}, // above 100: negative figures, not an error
    };
    for (const DownCase& c : cases) {
        SCOPED_TRACE(c.percentDown);
        CMortgagePaymentCalculator calculator(150000.0, 5.0, 20, Monthly, c.percentDown);
        const CSharedRef result = calculator.Calculate();
        const auto& mortgage = dynamic_cast<const CMortgageResult&>(*result);
        EXPECT_TRUE(SameBits(mortgage.m_dDownPayment, c.down));
        EXPECT_TRUE(SameBits(mortgage.m_dAmountFinanced, c.financed));
        // The factor depends on rate and length only.
        EXPECT_TRUE(SameBits(mortgage.m_dPayment, c.financed / 151.52531307432292));
    }
}

TEST(CPaymentCalculator, NoPeriodsGiveAZeroFactorAndANonFinitePayment) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double amount;
        std::int32_t years;
        PayPeriodicity periodicity;
        double payment; // NaN: any NaN
    } cases[] = {
        {250000.0, 0, Monthly, inf},
        {-250000.0, 0, Monthly, -inf},
        {0.0, 0, Monthly, std::numeric_limits<double>::quiet_NaN()},
        {250000.0, -3, Monthly, inf},
        {250000.0, 15, static_cast<PayPeriodicity>(7), inf}, // 0 periods a year
        {250000.0, 41297763, Weekly, inf},                   // the count wraps below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        SCOPED_TRACE(c.years);
        CLoanCalculator calculator(c.amount, 8.0, c.years, c.periodicity);
        const CSharedRef result = calculator.Calculate();
        EXPECT_TRUE(SameBits(calculator.m_dAnnuityFactor, 0.0));
        if (std::isnan(c.payment)) {
            EXPECT_TRUE(std::isnan(result->m_dPayment));
        } else {
            EXPECT_EQ(result->m_dPayment, c.payment);
        }
    }
}

TEST(CPaymentCalculator, EachCalculateMakesItsOwnRecord) {
    CLoanCalculator calculator(250000.0, 8.0, 15, Monthly);
    const CSharedRef first = calculator.Calculate();
    CPaymentResult* firstRecord = first.Get();
    {
        const CSharedRef second = calculator.Calculate();
        EXPECT_NE(second.Get(), firstRecord);
        EXPECT_TRUE(SameBits(second->m_dPayment, first->m_dPayment));
    }
    EXPECT_TRUE(SameBits(first->m_dPayment, 2389.130210825867)); // untouched by the other's end
}

// A record that reports its own destruction, to see when a handle frees it.
class CountingResult : public CPaymentResult {
public:
    explicit CountingResult(int& destroyed) : m_destroyed(destroyed) {}
    ~CountingResult() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

TEST(CSharedRef, CopiesShareOneRecordThatTheLastCopyDestroys) {
    int destroyed = 0;
    auto* handle = new CSharedRef(new CountingResult(destroyed));
    EXPECT_EQ(handle->UseCount(), 1);
    {
        const CSharedRef copy(*handle);
        EXPECT_EQ(copy.Get(), handle->Get());
        EXPECT_EQ(copy.UseCount(), 2);
        delete handle; // the first handle goes; the copy keeps the record alive
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(copy.UseCount(), 1);
    }
    EXPECT_EQ(destroyed, 1); // through the virtual destructor, exactly once
}

TEST(CSharedRef, ANullRecordIsAllowed) {
    const CSharedRef empty(nullptr);
    const CSharedRef copy(empty);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(copy.UseCount(), 2);
}

} // namespace

namespace {

// Every product is rounded before the next operation uses it. A build that
// fuses a multiply and an add (FMA contraction) breaks this, and with it the
// last bits of every figure.
TEST(FloatingPoint, ProductsAreRoundedBeforeTheyAreAdded) {
    volatile double a = 1.0 + 0x1p-30;
    volatile double b = 1.0 - 0x1p-30;
    volatile double one = 1.0;
    const double product = a * b; // 1 - 2^-60 rounds to 1.0
    EXPECT_TRUE(SameBits(product, 1.0));
    EXPECT_TRUE(SameBits(a * b - one, 0.0)); // fused, it would be -2^-60
}

} // namespace
