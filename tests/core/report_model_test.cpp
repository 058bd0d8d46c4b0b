// Both reports against the naive reference over many generated inputs: odd
// amounts and rates, every periodicity (and values outside the table),
// lengths of zero, below zero and ones whose period count wraps, and
// currency texts that contain placeholders themselves.

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "reference_report.h"
#include "report/payment_calculators.h"

namespace {

class InputGenerator {
public:
    explicit InputGenerator(std::uint64_t seed) : m_random(seed) {}

    double Amount() {
        switch (Pick(8)) {
        case 0:
            return 0.0;
        case 1:
            return -Uniform(0, 1e6);
        case 2:
            return Uniform(0, 1e15);
        case 3:
            return std::bit_cast<double>(m_random()); // any bits, NaN included
        case 4:
            return std::round(Uniform(0, 1e7)) / 100.0;
        default:
            return std::round(Uniform(1000, 2e6));
        }
    }

    double Rate() {
        switch (Pick(6)) {
        case 0:
            return 0.0;
        case 1:
            return -Uniform(0, 20);
        case 2:
            return Uniform(0, 500);
        default:
            return std::round(Uniform(0, 2000)) / 100.0;
        }
    }

    std::int32_t Years(PayPeriodicity periodicity) {
        switch (Pick(10)) {
        case 0:
            return 0;
        case 1:
            return -static_cast<std::int32_t>(Pick(30));
        case 2: // 52 x this wraps to 4 weekly periods
            return periodicity == Weekly ? 82595525 : 0;
        case 3: // times any count of periods but 1 this wraps to zero or below
            return PeriodsPerYear(periodicity) == 1 ? -1 : 1 << 30;
        default: {
            // Keep the schedule to a few hundred rows so the naive reference stays quick.
            const std::int32_t perYear = std::max(PeriodsPerYear(periodicity), 1);
            return 1 +
                   static_cast<std::int32_t>(Pick(static_cast<std::uint64_t>(600 / perYear + 1)));
        }
        }
    }

    PayPeriodicity Periodicity() { return static_cast<PayPeriodicity>(Pick(9) - 1); }

    std::string Currency() {
        static const std::array<const char*, 10> kCurrencies = {
            "$",      "&#8364;",      "&#8356;", "",          "$period", "x$periodx$curr$",
            "$perio", "\xe2\x82\xac", "$$curr",  "$month$int"};
        return kCurrencies[Pick(kCurrencies.size())];
    }

    bool Flag() { return Pick(2) == 1; }

private:
    std::uint64_t Pick(std::uint64_t count) { return m_random() % count; }
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }

    std::mt19937_64 m_random;
};

TEST(ReportModel, LoanReportMatchesReferenceForGeneratedInputs) {
    InputGenerator in(20261215);
    for (int run = 0; run < 1500; ++run) {
        const PayPeriodicity periodicity = in.Periodicity();
        CLoanCalculator calculator(in.Amount(), in.Rate(), in.Years(periodicity), periodicity);
        CLoanCalculator twin = calculator;
        const std::string currency = in.Currency();
        const bool show = in.Flag();
        ASSERT_EQ(calculator.BuildReport(currency, show), ReferenceLoanReport(twin, currency, show))
            << "amount " << calculator.m_dAmount << " rate " << calculator.m_dAnnualRate
            << " years " << calculator.m_nYears << " periodicity " << periodicity << " currency '"
            << currency << "' amortization " << show;
    }
}

TEST(ReportModel, MortgageReportMatchesReferenceForGeneratedInputs) {
    InputGenerator in(415);
    for (int run = 0; run < 1500; ++run) {
        // The pages always pass Monthly; other periodicities still give defined reports.
        const PayPeriodicity periodicity = run % 4 == 0 ? in.Periodicity() : Monthly;
        CMortgagePaymentCalculator calculator(in.Amount(), in.Rate(), in.Years(periodicity),
                                              periodicity, in.Rate());
        CMortgagePaymentCalculator twin = calculator;
        const std::string currency = in.Currency();
        const bool show = in.Flag();
        ASSERT_EQ(calculator.BuildReport(currency, show),
                  ReferenceMortgageReport(twin, currency, show))
            << "price " << calculator.m_dAmount << " down " << calculator.m_dPercentDown << " rate "
            << calculator.m_dAnnualRate << " years " << calculator.m_nYears << " currency '"
            << currency << "' amortization " << show;
    }
}

} // namespace
