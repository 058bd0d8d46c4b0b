// Payment dates, periods given as dates, interest by the day and the outputs
// that carry dates: each rule against a worked example with its arithmetic.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine_answers.h"
#include "plan/payment_dates.h"
#include "plan/repayment_plan.h"
#include "report/plan_comparison.h"
#include "report/plan_statement.h"
#include "report/schedule_csv.h"
#include "test_terms.h"

namespace {

CalendarDate Day(std::int32_t year, std::int32_t month, std::int32_t day) {
    return {year, month, day};
}

TEST(PaymentDates, MonthsCountFromTheStartAndKeepItsDayWhereTheMonthHasIt) {
    const CalendarDate start = Day(2027, 1, 31);
    const CalendarDate expected[] = {Day(2027, 2, 28), Day(2027, 3, 31), Day(2027, 4, 30),
                                     Day(2027, 5, 31), Day(2027, 6, 30)};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(PaymentDate(start, Monthly, k), expected[k - 1]) << k;
    }
    // A leap February, and never the previous payment's shortened day.
    EXPECT_EQ(PaymentDate(start, Monthly, 13), Day(2028, 2, 29));
    EXPECT_EQ(PaymentDate(start, Monthly, 14), Day(2028, 3, 31));
    // Quarterly from 31 January: 30 April, 31 July, 31 October, 31 January.
    EXPECT_EQ(PaymentDate(start, Quarterly, 1), Day(2027, 4, 30));
    EXPECT_EQ(PaymentDate(start, Quarterly, 2), Day(2027, 7, 31));
    EXPECT_EQ(PaymentDate(start, Quarterly, 4), Day(2028, 1, 31));
    EXPECT_EQ(PaymentDate(Day(2024, 2, 29), Annual, 1), Day(2025, 2, 28));
    EXPECT_EQ(PaymentDate(Day(2024, 2, 29), Annual, 4), Day(2028, 2, 29));
    // Weeks are days: 7 and 14 of them, across the end of a year.
    EXPECT_EQ(PaymentDate(Day(2026, 12, 28), Weekly, 1), Day(2027, 1, 4));
    EXPECT_EQ(PaymentDate(Day(2026, 12, 28), BiWeekly, 3), Day(2027, 2, 8));
}

TEST(PaymentDates, DayNumbersFollowTheCalendar) {
    EXPECT_EQ(DayNumber(Day(1970, 1, 1)), 0);
    EXPECT_EQ(DayNumber(Day(2000, 3, 1)), 11'017); // 30 years of 365 days, 7 leap days, Jan and Feb
    EXPECT_EQ(DayNumber(Day(1900, 3, 1)) - DayNumber(Day(1900, 2, 28)), 1); // 1900 is no leap year
    EXPECT_EQ(DayNumber(Day(2100, 1, 1)) - DayNumber(Day(2000, 1, 1)), 36'525);
    // Every day from 1899 to 2201 reads back as itself, a day after the one before.
    std::int64_t previous = DayNumber(Day(1898, 12, 31));
    for (std::int32_t year = 1899; year <= 2201; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::int64_t number = DayNumber(Day(year, month, day));
                ASSERT_EQ(number, previous + 1);
                ASSERT_EQ(DateOfDayNumber(number), Day(year, month, day));
                previous = number;
            }
        }
    }
}

TEST(PaymentDates, ADateStandsForTheFirstPaymentOnOrAfterIt) {
    const CalendarDate start = Day(2025, 3, 15); // payments on the 15th, April 2025 to March 2050
    const auto period = [&](const char* text, PayPeriodicity periodicity = Monthly) {
        return PeriodOfDate(start, periodicity, 300, *ParseDateText(text));
    };
    EXPECT_EQ(std::get<std::int32_t>(period("2025-04-15")), 1);
    EXPECT_EQ(std::get<std::int32_t>(period("2025-04-16")), 2); // between payments: the next one
    EXPECT_EQ(std::get<std::int32_t>(period("2027-04")), 25);   // the payment in April 2027
    EXPECT_EQ(std::get<std::int32_t>(period("2050-03")), 300);
    EXPECT_EQ(std::get<std::string>(period("2025-03")),
              "2025-03 is before the first payment (15 April 2025)");
    EXPECT_EQ(std::get<std::string>(period("2025-04-14")),
              "2025-04-14 is before the first payment (15 April 2025)");
    EXPECT_EQ(std::get<std::string>(period("2050-03-16")),
              "2050-03-16 is after the last payment (15 March 2050)");
    // Quarterly payments fall in June, September, December and March only.
    const auto quarterly = PeriodOfDate(start, Quarterly, 100, *ParseDateText("2025-07"));
    EXPECT_EQ(std::get<std::string>(quarterly), "no payment falls in 2025-07");
    EXPECT_EQ(
        std::get<std::int32_t>(PeriodOfDate(start, Quarterly, 100, *ParseDateText("2025-09"))), 2);
    // A weekly loan has several payments in a month: the first of them.
    EXPECT_EQ(std::get<std::int32_t>(period("2025-04", Weekly)), 3); // 22 March + 2 weeks = 5 April
}

TEST(PaymentDates, DateTextIsADayOrAMonthOfTheCalendar) {
    EXPECT_TRUE(ParseDateText("2028-02-29"));
    EXPECT_FALSE(ParseDateText("2027-02-29"));
    EXPECT_FALSE(ParseDateText("2027-13"));
    EXPECT_FALSE(ParseDateText("2027-1-05"));
    EXPECT_FALSE(ParseDateText("27-01-05"));
    EXPECT_TRUE(ParseDateText("2027-01")->wholeMonth);
}

// Interest by the day: balance x rate x days / 365, leap years too.
TEST(DailyInterest, EachPeriodChargesItsDaysOutOf365) {
    LoanTerms terms = Loan(100'000, 10, 5.0, Monthly);
    PlanExtras extras;
    extras.startDate = Day(2027, 12, 31);
    extras.interestBasis = InterestBasis::Daily;
    const RepaymentPlan plan = ComputedPlan(terms, extras);
    ASSERT_GE(plan.plan.rows.size(), 3u);
    // The payment is the level payment of 5 % / 12, as without dates.
    const long double r = 0.05L / 12;
    const long double level = 100'000 * r / (1 - std::pow(1 + r, -120));
    EXPECT_NEAR(plan.plan.payment, static_cast<double>(level), 1e-9);
    // 31 January 2028: 31 days; 29 February 2028: 29 days; 31 March: 31 days.
    long double balance = 100'000;
    const int days[] = {31, 29, 31};
    for (int k = 0; k < 3; ++k) {
        const long double interest = balance * 0.05L * days[k] / 365;
        EXPECT_NEAR(plan.plan.rows[k].interest, static_cast<double>(interest), 1e-8) << k;
        balance -= static_cast<long double>(plan.plan.payment) - interest;
    }
    // The level payments no longer repay it exactly: the last one settles it.
    EXPECT_EQ(plan.plan.rows.back().balance, 0.0);
    EXPECT_NE(plan.plan.rows.back().payment, plan.plan.payment);
}

TEST(DailyInterest, WholePenniesRoundEachDaysInterestExactly) {
    LoanTerms terms = Loan(123'456.78, 5, 4.35, Monthly);
    PlanExtras extras;
    extras.startDate = Day(2028, 1, 31);
    extras.interestBasis = InterestBasis::Daily;
    extras.wholePennies = true;
    const RepaymentPlan plan = ComputedPlan(terms, extras);
    // Integer arithmetic: pennies x 435 x days / (100 x 100 x 365), halves away from zero.
    std::int64_t balance = 12'345'678;
    std::int64_t previousDay = DayNumber(Day(2028, 1, 31));
    for (std::size_t k = 0; k < 12; ++k) {
        const std::int64_t day =
            DayNumber(PaymentDate(Day(2028, 1, 31), Monthly, std::int64_t(k) + 1));
        // Below 2^63: 12,345,678 x 435 x 31.
        const std::int64_t numerator = balance * 435 * (day - previousDay);
        const std::int64_t denominator = 100 * 100 * 365;
        std::int64_t interest = static_cast<std::int64_t>(numerator / denominator);
        if (2 * (numerator % denominator) >= denominator) {
            ++interest;
        }
        ASSERT_EQ(std::llround(plan.plan.rows[k].interest * 100), interest) << "period " << k + 1;
        balance -= std::llround(plan.plan.rows[k].principal * 100);
        previousDay = day;
    }
}

TEST(DailyInterest, NeedsAStartDate) {
    PlanExtras extras;
    extras.interestBasis = InterestBasis::Daily;
    const auto outcome = ComputeRepaymentPlan(Loan(100'000, 10, 5.0, Monthly), extras);
    ASSERT_TRUE(std::holds_alternative<PlanInputError>(outcome));
    EXPECT_EQ(PlanInputErrorMessage(std::get<PlanInputError>(outcome), LoanKind::Loan),
              "Interest: daily interest needs a start date, to count the days of each period");
    extras.interestBasis = InterestBasis::PerPeriod;
    extras.allowanceYear = AllowanceYear::Calendar;
    EXPECT_TRUE(std::holds_alternative<PlanInputError>(
        ComputeRepaymentPlan(Loan(100'000, 10, 5.0, Monthly), extras)));
    extras.allowanceYear = AllowanceYear::Loan;
    extras.startDate = Day(1850, 1, 1);
    EXPECT_TRUE(std::holds_alternative<PlanInputError>(
        ComputeRepaymentPlan(Loan(100'000, 10, 5.0, Monthly), extras)));
}

// £180,000 over 25 years, 5.55 % fixed for 2 years then 7.49 %, £200 a
// month overpaid: the example a borrower coming off a fix brings.
struct FixEnding {
    LoanTerms terms = Loan(180'000, 25, 5.55, Monthly);
    PlanExtras extras;
    FixEnding() {
        terms.currency = "pound";
        extras.rateChanges = {{25, 7.49}};
        extras.overpayment = 200;
    }
};

// A start date with the monthly basis adds dates and changes no figure.
TEST(PlanDates, ADateAddsDatesAndNothingElse) {
    FixEnding example;
    const LoanTerms& terms = example.terms;
    PlanExtras& extras = example.extras;
    const RepaymentPlan plain = ComputedPlan(terms, extras);
    extras.startDate = Day(2025, 3, 15);
    const RepaymentPlan dated = ComputedPlan(terms, extras);
    ASSERT_EQ(plain.plan.rows.size(), dated.plan.rows.size());
    for (std::size_t i = 0; i < plain.plan.rows.size(); ++i) {
        ASSERT_EQ(plain.plan.rows[i].interest, dated.plan.rows[i].interest);
        ASSERT_EQ(plain.plan.rows[i].balance, dated.plan.rows[i].balance);
    }
    // The CSV: the same rows with the date after the period.
    const std::string csv = ScheduleCsv(dated.plan);
    EXPECT_EQ(
        csv.rfind(
            "Period,Date,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r\n", 0),
        0u);
    EXPECT_NE(csv.find("\r\n1,2025-04-15,1,5.55,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n25,2027-04-15,3,7.49,"), std::string::npos);
    EXPECT_EQ(ScheduleCsv(plain.plan).rfind(std::string(kScheduleCsvHeader), 0), 0u);
    // "Repaid by" beside the time to repay: 213 payments from April 2025 end in December 2042.
    const std::vector<ComparisonLine> lines = PlanComparisonLines(dated);
    ASSERT_EQ(lines[3].label, "Repaid by");
    EXPECT_EQ(dated.PeriodsPaid(), 213);
    EXPECT_EQ(lines[3].plan, "December 2042");
    EXPECT_EQ(lines[3].withoutOverpaying, "March 2050");
    for (const ComparisonLine& line : PlanComparisonLines(plain)) {
        EXPECT_NE(line.label, "Repaid by");
    }
}

// The statement of a year is the schedule's rows of that year, summed.
TEST(PlanStatement, SetsOutAYearOfTheScheduleAsTheLenderDoes) {
    FixEnding example;
    const LoanTerms& terms = example.terms;
    PlanExtras& extras = example.extras;
    extras.startDate = Day(2025, 3, 15);
    const RepaymentPlan plan = ComputedPlan(terms, extras);
    const std::string text = std::get<std::string>(PlanStatementText(plan, 3));
    // The year's interest as printed: what takes the balance brought forward
    // to the balance carried forward with the payments and overpayments
    // printed, each in the pennies "%.2f" shows.
    const auto printed = [](double amount) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", amount);
        return std::llround(std::stod(buffer) * 100);
    };
    long long interestPennies =
        printed(plan.plan.rows[35].balance) - printed(plan.plan.rows[23].balance);
    for (std::size_t i = 24; i < 36; ++i) {
        interestPennies +=
            printed(plan.plan.rows[i].payment) + printed(plan.plan.rows[i].overpayment);
    }
    const double interest = static_cast<double>(interestPennies) / 100.0;
    EXPECT_EQ(text.rfind("Statement for loan year 3, 15 April 2027 to 15 March 2028\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("2027-04-15"), std::string::npos);
    EXPECT_NE(text.find("2028-03-15"), std::string::npos);
    EXPECT_EQ(text.find("2028-04-15"), std::string::npos);
    const auto money = [](double amount) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", amount);
        std::string digits = buffer;
        for (int at = static_cast<int>(digits.find('.')) - 3; at > 0; at -= 3) {
            digits.insert(std::size_t(at), ",");
        }
        return "\xC2\xA3" + digits;
    };
    EXPECT_NE(text.find("Interest charged: " + money(interest) + "\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("Balance brought forward (15 March 2027): " + money(plan.plan.rows[23].balance)),
        std::string::npos);
    EXPECT_NE(
        text.find("Balance carried forward (15 March 2028): " + money(plan.plan.rows[35].balance)),
        std::string::npos);
    EXPECT_EQ(std::get<StatementYearError>(PlanStatementText(plan, 19)).problem,
              "year 19 is not a year of the plan (years 1 to 18)");
    // Calendar years run January to December.
    PlanExtras calendar = extras;
    calendar.allowanceYear = AllowanceYear::Calendar;
    const std::string year2026 =
        std::get<std::string>(PlanStatementText(ComputedPlan(terms, calendar), 2026));
    EXPECT_NE(year2026.find("2026-01-15"), std::string::npos);
    EXPECT_NE(year2026.find("2026-12-15"), std::string::npos);
    EXPECT_EQ(year2026.find("2025-12-15"), std::string::npos);
}

// Calendar allowance years: the overpayments of December and January fall in
// two years, which a loan year from October would hold together.
TEST(AllowanceYears, CalendarYearsRunJanuaryToDecember) {
    LoanTerms terms = Loan(100'000, 10, 4.0, Monthly);
    PlanExtras extras;
    extras.startDate = Day(2025, 9, 15); // payments from 15 October 2025
    extras.allowancePercent = 10;
    extras.lumpSums = {{3, 6'000}, {4, 6'000}}; // 15 December 2025 and 15 January 2026
    const RepaymentPlan byLoanYear = ComputedPlan(terms, extras);
    ASSERT_EQ(byLoanYear.allowanceExcesses.size(), 1u); // £12,000 against £10,000
    EXPECT_EQ(byLoanYear.allowanceExcesses[0].year, 1);
    extras.allowanceYear = AllowanceYear::Calendar;
    const RepaymentPlan byCalendar = ComputedPlan(terms, extras);
    EXPECT_TRUE(byCalendar.allowanceExcesses.empty()); // £6,000 each year, within the allowance
    extras.lumpSums = {{3, 6'000}, {4, 9'500}};
    const RepaymentPlan over = ComputedPlan(terms, extras);
    ASSERT_EQ(over.allowanceExcesses.size(), 1u);
    EXPECT_EQ(over.allowanceExcesses[0].calendarYear, 2026);
    // The balance at the start of 2026 is that after the December payment.
    EXPECT_EQ(over.allowanceExcesses[0].startBalance, over.plan.rows[2].balance);
}

} // namespace
