// The ways a lender charges interest (by the period, by the day over 365, by
// the day over the length of its year, on an annual rest) and rounds each
// charge to the penny, each against a worked example in integer pennies; and
// the statements of such plans, which add up as printed.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "plan/repayment_plan.h"
#include "report/plan_statement.h"
#include "test_terms.h"

// Named, so that its helpers stay apart from other tests' in a unity build.
namespace interest_basis_test {
namespace {

// numerator / denominator (denominator > 0) to whole pennies by the lender's
// rule, written out here on its own.
std::int64_t ByRule(std::int64_t numerator, std::int64_t denominator, Rounding rule) {
    std::int64_t floor = numerator / denominator;
    std::int64_t rest = numerator % denominator;
    if (rest < 0) { // C++ cuts towards zero: make it a floor
        floor -= 1;
        rest += denominator;
    }
    switch (rule) {
    case Rounding::Down:
        return floor;
    case Rounding::Up:
        return rest == 0 ? floor : floor + 1;
    case Rounding::Nearest:
        // Halves away from zero: up for a positive half, down for a negative one.
        if (2 * rest > denominator || (2 * rest == denominator && numerator > 0)) {
            return floor + 1;
        }
        return floor;
    }
    return floor;
}

std::int64_t Pennies(double pounds) {
    return std::llround(pounds * 100.0);
}

constexpr Rounding kRules[] = {Rounding::Nearest, Rounding::Down, Rounding::Up};

const char* NameOf(Rounding rule) {
    return rule == Rounding::Nearest ? "nearest" : rule == Rounding::Down ? "down" : "up";
}

// Checks a plan's rows against the interest the test works out for each
// (from the balance the test carries), the payments and overpayments taken
// as the plan made them; returns the interest charged in each row.
template <class InterestOf>
std::vector<std::int64_t> ExpectInterest(const RepaymentPlan& plan, std::int64_t balance,
                                         std::size_t rows, InterestOf interestOf) {
    std::vector<std::int64_t> charged;
    for (std::size_t k = 0; k < rows && k < plan.plan.rows.size(); ++k) {
        const PlanRow& row = plan.plan.rows[k];
        const std::int64_t interest = interestOf(k, balance);
        EXPECT_EQ(Pennies(row.interest), interest) << "period " << k + 1;
        balance += interest - Pennies(row.payment) - Pennies(row.overpayment);
        EXPECT_EQ(Pennies(row.balance), balance) << "period " << k + 1;
        charged.push_back(interest);
    }
    return charged;
}

// £10,000 at 6.75 % a year, paid monthly for a year: 6.75 % is 675 / 10,000.
struct ShortLoan {
    LoanTerms terms = Loan(10'000, 1, 6.75, Monthly);
    PlanExtras extras;
    explicit ShortLoan(Rounding rule) {
        extras.wholePennies = true;
        extras.rounding = rule;
    }
};

// balance x 675 / (10,000 x 12), rounded once by the rule.
TEST(InterestBasis, MonthlyRoundsEachChargeByTheRule) {
    std::int64_t totals[3] = {};
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(NameOf(kRules[r]));
        ShortLoan loan(kRules[r]);
        const RepaymentPlan plan = ComputedPlan(loan.terms, loan.extras);
        ASSERT_EQ(plan.plan.rows.size(), 12u);
        // Period 1: 1,000,000 x 675 / 120,000 = 5,625 exactly, whatever the rule.
        EXPECT_EQ(Pennies(plan.plan.rows[0].interest), 5625);
        for (const std::int64_t interest :
             ExpectInterest(plan, 1'000'000, 12, [&](std::size_t, std::int64_t balance) {
                 return ByRule(balance * 675, 120'000, kRules[r]);
             })) {
            totals[r] += interest;
        }
        EXPECT_EQ(plan.plan.rows.back().balance, 0.0);
    }
    // Down charges less than the nearest, up more: the rule reaches every charge.
    EXPECT_LT(totals[1], totals[0]);
    EXPECT_GT(totals[2], totals[0]);
}

// balance x 675 x days / (10,000 x 365), from 15 January 2027.
TEST(InterestBasis, DailyChargesTheDaysOver365ByTheRule) {
    const std::int64_t days[] = {31, 28, 31, 30, 31, 30}; // to 15 February, ..., 15 July
    for (const Rounding rule : kRules) {
        SCOPED_TRACE(NameOf(rule));
        ShortLoan loan(rule);
        loan.extras.interestBasis = InterestBasis::Daily;
        loan.extras.startDate = CalendarDate{2027, 1, 15};
        const RepaymentPlan plan = ComputedPlan(loan.terms, loan.extras);
        ExpectInterest(plan, 1'000'000, 6, [&](std::size_t k, std::int64_t balance) {
            return ByRule(balance * 675 * days[k], 10'000 * 365, rule);
        });
    }
}

// Lent on 15 November 2023: the second period, 15 December 2023 to 15
// January 2024, is 17 days of 2023 (15 to 31 December) over 365 and 14 days of
// 2024 over 366; the third and fourth are all 2024's. Each charge is
// balance x 675 x (common x 366 + leap x 365) / (10,000 x 365 x 366), rounded
// once.
TEST(InterestBasis, DailyActualCountsEachDayOverTheLengthOfItsYear) {
    const std::int64_t common[] = {30, 17, 0, 0, 0};
    const std::int64_t leap[] = {0, 14, 31, 29, 31};
    for (const Rounding rule : kRules) {
        SCOPED_TRACE(NameOf(rule));
        ShortLoan loan(rule);
        loan.extras.interestBasis = InterestBasis::DailyActual;
        loan.extras.startDate = CalendarDate{2023, 11, 15};
        const RepaymentPlan plan = ComputedPlan(loan.terms, loan.extras);
        const std::vector<std::int64_t> charged =
            ExpectInterest(plan, 1'000'000, 5, [&](std::size_t k, std::int64_t balance) {
                return ByRule(balance * 675 * (common[k] * 366 + leap[k] * 365),
                              std::int64_t{10'000} * 365 * 366, rule);
            });
        // Period 1: 1,000,000 x 675 x 30 / 3,650,000 = 5,547.945...: 5,548, 5,547, 5,548.
        ASSERT_FALSE(charged.empty());
        EXPECT_EQ(charged[0], rule == Rounding::Down ? 5547 : 5548);
    }

    // Without whole pennies: the same days, in full precision.
    ShortLoan loan(Rounding::Nearest);
    loan.extras.wholePennies = false;
    loan.extras.interestBasis = InterestBasis::DailyActual;
    loan.extras.startDate = CalendarDate{2023, 11, 15};
    const RepaymentPlan plan = ComputedPlan(loan.terms, loan.extras);
    ASSERT_GE(plan.plan.rows.size(), 2u);
    const long double balance = 10'000.0L * (1 + 0.0675L * 30 / 365) - plan.plan.rows[0].payment;
    EXPECT_NEAR(plan.plan.rows[0].balance, static_cast<double>(balance), 1e-9);
    EXPECT_NEAR(plan.plan.rows[1].interest,
                static_cast<double>(balance * 0.0675L * (17.0L / 365 + 14.0L / 366)), 1e-9);
}

// In a year without 29 February the two daily bases are one, to the bit.
TEST(InterestBasis, DailyActualIsDailyWhereNoDayIsOfALeapYear) {
    for (const bool pennies : {false, true}) {
        SCOPED_TRACE(pennies);
        ShortLoan loan(Rounding::Down);
        loan.extras.wholePennies = pennies;
        loan.extras.startDate = CalendarDate{2026, 3, 1}; // to 1 March 2027
        loan.extras.interestBasis = InterestBasis::Daily;
        const RepaymentPlan daily = ComputedPlan(loan.terms, loan.extras);
        loan.extras.interestBasis = InterestBasis::DailyActual;
        const RepaymentPlan actual = ComputedPlan(loan.terms, loan.extras);
        ASSERT_EQ(daily.plan.rows.size(), actual.plan.rows.size());
        for (std::size_t k = 0; k < daily.plan.rows.size(); ++k) {
            EXPECT_EQ(daily.plan.rows[k].interest, actual.plan.rows[k].interest) << k;
            EXPECT_EQ(daily.plan.rows[k].balance, actual.plan.rows[k].balance) << k;
        }
    }
}

// £1,234.56 at 5.5 % (55 / 1,000) over two years, £300 overpaid with the
// sixth payment. Year 1: 123,456 x 55 / 1,000 = 6,790.08 pennies: 6,790
// to the nearest or down, 6,791 up; twelve parts of 6,790 / 12 = 565 cut to
// the penny, the twelfth also carrying the 10 (or 11) pennies left: 575 (576).
// The £300 lowers the interest only from year 2, on the balance after payment
// 12 (and, as the borrower asked, the payment from payment 7).
TEST(InterestBasis, AnnualRestChargesTheYearsInterestInEqualParts) {
    for (const Rounding rule : kRules) {
        SCOPED_TRACE(NameOf(rule));
        PlanExtras extras;
        extras.wholePennies = true;
        extras.rounding = rule;
        extras.interestBasis = InterestBasis::AnnualRest;
        extras.lumpSums = {{6, 300.0}};
        extras.mode = OverpaymentMode::LowerPayment; // two full years of payments
        const LoanTerms terms = Loan(1'234.56, 2, 5.5, Monthly);
        const RepaymentPlan plan = ComputedPlan(terms, extras);
        ASSERT_EQ(plan.plan.rows.size(), 24u);

        std::int64_t yearInterest = 0;
        const std::vector<std::int64_t> charged =
            ExpectInterest(plan, 123'456, 24, [&](std::size_t k, std::int64_t balance) {
                if (k % 12 == 0) { // a year starts: its interest is on this balance
                    yearInterest = ByRule(balance * 55, 1'000, rule);
                }
                const std::int64_t part = yearInterest / 12;
                return k % 12 == 11 ? yearInterest - 11 * part : part;
            });
        ASSERT_EQ(charged.size(), 24u);
        EXPECT_EQ(charged[0], 565);
        EXPECT_EQ(charged[6], 565); // after the overpayment: still the year's part
        EXPECT_EQ(charged[11], rule == Rounding::Up ? 576 : 575);
        std::int64_t firstYear = 0;
        for (std::size_t k = 0; k < 12; ++k) {
            firstYear += charged[k];
        }
        EXPECT_EQ(firstYear, rule == Rounding::Up ? 6791 : 6790);
        EXPECT_LT(charged[12], charged[0]); // year 2 on the lower balance
        EXPECT_EQ(plan.plan.rows.back().balance, 0.0);

        // The comparison without overpaying is charged the same way.
        PlanExtras plain = extras;
        plain.lumpSums.clear();
        EXPECT_EQ(plan.withoutOverpayments.totalInterest,
                  ComputedPlan(terms, plain).plan.totalInterest);
    }

    // Without whole pennies each part is the year-start balance x rate / 12.
    PlanExtras extras;
    extras.interestBasis = InterestBasis::AnnualRest;
    extras.lumpSums = {{6, 300.0}};
    extras.mode = OverpaymentMode::LowerPayment;
    const RepaymentPlan plan = ComputedPlan(Loan(1'234.56, 2, 5.5, Monthly), extras);
    ASSERT_EQ(plan.plan.rows.size(), 24u);
    for (std::size_t k = 0; k < 24; ++k) {
        const long double yearStart = k < 12 ? 1'234.56L : plan.plan.rows[11].balance;
        EXPECT_NEAR(plan.plan.rows[k].interest, static_cast<double>(yearStart * 0.055L / 12), 1e-9)
            << k;
    }
}

// --- Statements add up as printed ---

// "£52,645.67" as pennies; "-£0.01" too.
std::int64_t MoneyPennies(const std::string& text) {
    std::int64_t pennies = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            pennies = pennies * 10 + (c - '0');
        }
    }
    return text.find('-') != std::string::npos ? -pennies : pennies;
}

// The amounts of a line, in the order they stand ("£" marks each).
std::vector<std::int64_t> AmountsOf(const std::string& line) {
    std::vector<std::int64_t> amounts;
    std::size_t at = line.find("\xC2\xA3");
    while (at != std::string::npos) {
        std::size_t start = at;
        if (start > 0 && line[start - 1] == '-') {
            --start;
        }
        std::size_t end = at + 2;
        while (end < line.size() && line[end] != ' ') {
            ++end;
        }
        amounts.push_back(MoneyPennies(line.substr(start, end - start)));
        at = line.find("\xC2\xA3", end);
    }
    return amounts;
}

std::int64_t AmountAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) {
        return 0;
    }
    const std::vector<std::int64_t> amounts = AmountsOf(text.substr(at, text.find('\n', at) - at));
    return amounts.empty() ? 0 : amounts.back();
}

struct StatementFigures {
    std::vector<std::vector<std::int64_t>> rows; // payment, interest, overpayment, balance
};

// Checks that a statement adds up: each balance is the one before with the
// row's interest added and its payment and overpayment taken off; the totals
// are the sums of the rows printed.
StatementFigures ExpectAddsUp(const std::string& text) {
    StatementFigures figures;
    std::int64_t balance = AmountAfter(text, "Balance brought forward");
    std::int64_t paid = 0, interest = 0, overpaid = 0;
    std::size_t start = text.find("Balance\n");
    EXPECT_NE(start, std::string::npos) << text;
    std::vector<std::int64_t> totals;
    for (std::size_t at = start + 8; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind("Totals", 0) == 0) {
            totals = AmountsOf(line);
            break;
        }
        const std::vector<std::int64_t> row = AmountsOf(line);
        EXPECT_EQ(row.size(), 4u) << line;
        if (row.size() != 4) {
            break;
        }
        balance += row[1] - row[0] - row[2];
        EXPECT_EQ(row[3], balance) << line;
        balance = row[3];
        paid += row[0];
        interest += row[1];
        overpaid += row[2];
        figures.rows.push_back(row);
    }
    EXPECT_EQ(totals, (std::vector<std::int64_t>{paid, interest, overpaid})) << text;
    EXPECT_EQ(AmountAfter(text, "Payments made:"), paid) << text;
    EXPECT_EQ(AmountAfter(text, "Interest charged:"), interest) << text;
    EXPECT_EQ(AmountAfter(text, "Overpayments:"), overpaid) << text;
    EXPECT_EQ(AmountAfter(text, "Balance carried forward"), balance) << text;
    return figures;
}

TEST(PlanStatement, AddsUpAsPrintedWithAndWithoutWholePennies) {
    // £100,000 over 2 years at 5 %, lent on 31 January 2024, interest by the
    // day, £500 a month overpaid: twelve payments of £4,387.14 make £52,645.68.
    LoanTerms terms = Loan(100'000, 2, 5.0, Monthly);
    terms.currency = "pound";
    const struct {
        const char* what;
        InterestBasis basis;
        bool pennies;
        Rounding rule;
    } cases[] = {
        {"daily", InterestBasis::Daily, false, Rounding::Nearest},
        {"daily, whole pennies", InterestBasis::Daily, true, Rounding::Nearest},
        {"daily-actual, rounded down", InterestBasis::DailyActual, true, Rounding::Down},
        {"daily-actual", InterestBasis::DailyActual, false, Rounding::Nearest},
        {"annual rest", InterestBasis::AnnualRest, false, Rounding::Nearest},
        {"annual rest, rounded up", InterestBasis::AnnualRest, true, Rounding::Up},
        {"monthly", InterestBasis::PerPeriod, false, Rounding::Nearest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanExtras extras;
        extras.startDate = CalendarDate{2024, 1, 31};
        extras.interestBasis = c.basis;
        extras.overpayment = 500;
        extras.wholePennies = c.pennies;
        extras.rounding = c.rule;
        const RepaymentPlan plan = ComputedPlan(terms, extras);
        for (const std::int32_t year : {1, 2}) {
            SCOPED_TRACE(year);
            const auto statement = PlanStatementText(plan, year);
            ASSERT_TRUE(std::holds_alternative<std::string>(statement));
            const StatementFigures figures = ExpectAddsUp(std::get<std::string>(statement));
            if (c.pennies) { // whole pennies: the statement is the schedule, penny for penny
                const std::size_t first = std::size_t(year - 1) * 12;
                ASSERT_LE(first + figures.rows.size(), plan.plan.rows.size());
                for (std::size_t k = 0; k < figures.rows.size(); ++k) {
                    EXPECT_EQ(figures.rows[k][1], Pennies(plan.plan.rows[first + k].interest));
                }
            }
        }
        if (c.basis == InterestBasis::Daily && !c.pennies) {
            const std::string text = std::get<std::string>(PlanStatementText(plan, 1));
            EXPECT_NE(text.find("Payments made: \xC2\xA3"
                                "52,645.68\n"),
                      std::string::npos)
                << text;
        }
    }
}

} // namespace
} // namespace interest_basis_test
