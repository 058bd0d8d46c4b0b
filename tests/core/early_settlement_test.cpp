// Settling a credit agreement early: the published examples to the penny, and
// every other figure against the rebate formula worked in the test itself:
//   rebate = the instalments due after the rebate date
//            - the sum of each of them / (1 + APR)^(its time in years from then),
// with the APR solved here by a search of the test's own.

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "plan/credit_agreement.h"
#include "plan/early_settlement.h"

namespace {

std::int64_t Pennies(double amount) {
    return std::llround(amount * 100.0);
}

// The published loan: £5,000 lent on 1 March 2010, repaid by 48 monthly
// instalments of £134.57 from 1 April 2010.
CreditAgreementInputs PublishedLoan() {
    CreditAgreementInputs in;
    in.amount = 5000.0;
    in.instalments = 48;
    in.instalment = 134.57;
    in.start = {2010, 3, 1};
    return in;
}

CreditAgreement Agreement(const CreditAgreementInputs& in) {
    auto made = MakeCreditAgreement(in);
    EXPECT_TRUE(std::holds_alternative<CreditAgreement>(made))
        << std::get<CreditInputError>(made).problem;
    return std::get<CreditAgreement>(made);
}

EarlySettlement Settle(const CreditAgreement& agreement, const SettlementRequest& request) {
    auto settled = SettleEarly(agreement, request);
    EXPECT_TRUE(std::holds_alternative<EarlySettlement>(settled))
        << std::get<SettlementInputError>(settled).problem;
    return std::get<EarlySettlement>(settled);
}

SettlementRequest AfterInstalment(std::int32_t k, Deferment deferment) {
    SettlementRequest request;
    request.timing = SettlementTiming::AfterInstalment;
    request.afterInstalment = k;
    request.deferment = deferment;
    return request;
}

// The APR of level instalments a period apart, the first one period after
// the loan, by halving an interval: the test's own search, each term its own
// power.
double AprByHand(double lent, double upFront, double instalment, int n, double balloon,
                 int perYear) {
    const auto worth = [&](double i) {
        double sum = upFront;
        for (int k = 1; k <= n; ++k) {
            sum +=
                (instalment + (k == n ? balloon : 0.0)) * std::pow(1.0 + i, -k / double(perYear));
        }
        return sum - lent;
    };
    double low = -0.5, high = 5.0;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        (worth(middle) > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The instalments k = first..n of a monthly agreement, each `toFirst` years
// plus a twelfth a month after the rebate date, worth at APR i.
double WorthOfMonthly(double instalment, int first, int n, double toFirst, double i,
                      double balloon = 0.0) {
    double sum = 0.0;
    for (int k = first; k <= n; ++k) {
        sum += (instalment + (k == n ? balloon : 0.0)) *
               std::pow(1.0 + i, -(toFirst + (k - first) / 12.0));
    }
    return sum;
}

TEST(EarlySettlement, ThePublishedLoanHasItsStatedAprAndTotals) {
    const CreditAgreement agreement = Agreement(PublishedLoan());
    EXPECT_EQ(Pennies(agreement.totalPayable), 645936); // 48 x 134.57
    EXPECT_EQ(Pennies(agreement.totalCharge), 145936);
    EXPECT_NEAR(agreement.aprPercent, 14.0, 0.05); // shown as 14.0 %
    EXPECT_NEAR(agreement.aprPercent / 100.0, AprByHand(5000, 0, 134.57, 48, 0, 12), 1e-10);
    EXPECT_EQ(agreement.schedule.front().date, (CalendarDate{2010, 4, 1}));
    EXPECT_EQ(agreement.schedule.back().date, (CalendarDate{2014, 3, 1}));
}

// The regulations' own example: notice given just after the 12th instalment
// (1 March 2011), settlement 28 days later, the rebate deferred a month to
// 29 April 2011: £4,709.95 due after it (35 x £134.57), worth £3,933.05 then,
// a rebate of £776.90; with the 13th instalment due meanwhile, £4,067.62.
TEST(EarlySettlement, TheRegulationsExampleToThePenny) {
    SettlementRequest request;
    request.timing = SettlementTiming::Request;
    request.date = {2011, 3, 1};
    request.deferment = Deferment::Month;
    const EarlySettlement settled = Settle(Agreement(PublishedLoan()), request);
    EXPECT_EQ(settled.settlementDate, (CalendarDate{2011, 3, 29}));
    EXPECT_EQ(settled.rebateDate, (CalendarDate{2011, 4, 29}));
    EXPECT_EQ(settled.counted.size(), 35u);
    EXPECT_EQ(Pennies(settled.dueAfterRebateDate), 470995);
    EXPECT_EQ(Pennies(settled.valueAtRebateDate), 393305);
    EXPECT_EQ(Pennies(settled.rebate), 77690);
    EXPECT_EQ(Pennies(settled.settlementFigure), 406762);
}

// The guidance's example: settled on the day of the 12th instalment, once
// paid; 36 instalments of £134.57 (£4,844.52) still to come.
TEST(EarlySettlement, TheGuidanceExampleUnderEachDeferment) {
    const CreditAgreement agreement = Agreement(PublishedLoan());
    const double i = AprByHand(5000, 0, 134.57, 48, 0, 12);
    const struct {
        Deferment deferment;
        CalendarDate rebateDate;
        int firstCounted;
        double toFirst; // years from the rebate date to the first instalment counted
    } cases[] = {
        {Deferment::None, {2011, 3, 1}, 13, 1.0 / 12},
        {Deferment::Month, {2011, 4, 1}, 14, 1.0 / 12},
        {Deferment::ThirtyDays, {2011, 3, 31}, 13, 1.0 / 365}, // 1 April is a day later
    };
    for (const auto& c : cases) {
        const EarlySettlement settled = Settle(agreement, AfterInstalment(12, c.deferment));
        const std::int64_t counted = (48 - c.firstCounted + 1) * 13457LL;
        const std::int64_t worth =
            Pennies(WorthOfMonthly(134.57, c.firstCounted, 48, c.toFirst, i));
        const std::int64_t rebate = counted - worth;
        EXPECT_EQ(settled.settlementDate, (CalendarDate{2011, 3, 1}));
        EXPECT_EQ(settled.rebateDate, c.rebateDate);
        EXPECT_EQ(Pennies(settled.dueAfterSettlement), 484452);
        EXPECT_EQ(Pennies(settled.rebate), rebate) << static_cast<int>(c.deferment);
        EXPECT_EQ(Pennies(settled.settlementFigure), 484452 - rebate);
    }
    // The figures the statement quotes for the two the lead asked about.
    EXPECT_EQ(Pennies(Settle(agreement, AfterInstalment(12, Deferment::None)).rebate), 86055);
    EXPECT_EQ(Pennies(Settle(agreement, AfterInstalment(12, Deferment::Month)).rebate), 81681);
}

TEST(EarlySettlement, NoDefermentForAnAgreementOfAYearOrLess) {
    CreditAgreementInputs in;
    in.amount = 1200;
    in.instalments = 12;
    in.annualRate = 12.0;
    in.start = {2024, 1, 15};
    const CreditAgreement agreement = Agreement(in);
    const EarlySettlement settled = Settle(agreement, AfterInstalment(6, Deferment::Month));
    EXPECT_EQ(settled.deferment, Deferment::None);
    EXPECT_EQ(settled.rebateDate, settled.settlementDate);
    EXPECT_EQ(settled.counted.size(), 6u);
}

// An up-front fee counts in the APR, not in the instalments. A single
// instalment a year on gives the APR in closed form: 1000 = 50 + 1100 / (1 + i).
TEST(EarlySettlement, TheAprOfALoanWithAFeeSolvedByHand) {
    CreditAgreementInputs in;
    in.amount = 1000;
    in.instalments = 1;
    in.instalment = 1100;
    in.periodicity = Annual;
    in.fee = 50;
    in.start = {2025, 6, 1};
    const CreditAgreement once = Agreement(in);
    EXPECT_NEAR(once.aprPercent, (1100.0 / 950.0 - 1.0) * 100.0, 1e-8);
    EXPECT_EQ(Pennies(once.totalPayable), 115000);
    EXPECT_EQ(Pennies(once.totalCharge), 15000);

    // £3,000 over 24 months at 9 %, with £150 paid up front, or added to the
    // credit and repaid with it: the instalments differ, and so do the APRs.
    in.amount = 3000;
    in.instalments = 24;
    in.instalment.reset();
    in.annualRate = 9.0;
    in.periodicity = Monthly;
    in.fee = 150;
    for (const bool added : {false, true}) {
        in.feeAdded = added;
        const CreditAgreement agreement = Agreement(in);
        const double r = 0.09 / 12;
        const double repaid = added ? 3150.0 : 3000.0;
        const double level = repaid * r / (1 - std::pow(1 + r, -24));
        const double instalment = std::ceil(level * 100 - 1e-6) / 100;
        EXPECT_EQ(Pennies(agreement.instalment), Pennies(instalment)) << added;
        EXPECT_EQ(Pennies(agreement.totalPayable), Pennies(24 * instalment + (added ? 0 : 150)));
        EXPECT_EQ(Pennies(agreement.totalCharge), Pennies(agreement.totalPayable) - 300000);
        EXPECT_NEAR(agreement.aprPercent / 100,
                    AprByHand(3000, added ? 0 : 150, instalment, 24, 0, 12), 1e-10);
    }
}

// Weekly instalments count a week as a 52nd of a year: at a nominal rate R,
// the APR is (1 + R/52)^52 - 1, but for the pennies of the rounded instalment.
TEST(EarlySettlement, AWeeklyAgreementCountsWeeks) {
    CreditAgreementInputs in;
    in.amount = 20000;
    in.instalments = 364; // 7 years
    in.annualRate = 8.0;
    in.periodicity = Weekly;
    in.start = {2025, 1, 6};
    const CreditAgreement agreement = Agreement(in);
    EXPECT_NEAR(agreement.aprPercent, (std::pow(1 + 0.08 / 52, 52) - 1) * 100, 0.01);
    EXPECT_EQ(agreement.schedule[1].date, (CalendarDate{2025, 1, 20}));
}

TEST(EarlySettlement, RepayingPartKeepingThePaymentOrTheTerm) {
    const CreditAgreement agreement = Agreement(PublishedLoan());
    const double i = AprByHand(5000, 0, 134.57, 48, 0, 12);
    const double owed = std::round(WorthOfMonthly(134.57, 13, 48, 1.0 / 12, i) * 100) / 100;
    const double left = owed - 1000.0;
    const auto v = [i](int k) { return std::pow(1.0 + i, -(k - 12) / 12.0); }; // instalment k

    SettlementRequest request = AfterInstalment(12, Deferment::None);
    request.partial = 1000.0;

    // Keeping the term: 36 lower instalments worth what is left.
    request.keep = KeepAfterPartial::Term;
    double annuity = 0;
    for (int k = 13; k <= 48; ++k) {
        annuity += v(k);
    }
    const double lower = std::ceil(left / annuity * 100 - 1e-6) / 100;
    EarlySettlement settled = Settle(agreement, request);
    ASSERT_TRUE(settled.partial);
    EXPECT_EQ(Pennies(settled.partial->instalment), Pennies(lower));
    EXPECT_EQ(settled.partial->instalmentsLeft, 36);
    EXPECT_EQ(Pennies(settled.rebate), 484452 - 36 * Pennies(lower) - 100000);

    // Keeping the payment: £134.57 until what is left is repaid, the last smaller.
    request.keep = KeepAfterPartial::Payment;
    double worth = 0;
    int k = 13;
    while (worth + 134.57 * v(k) < left) {
        worth += 134.57 * v(k);
        ++k;
    }
    const double last = std::ceil((left - worth) / v(k) * 100 - 1e-6) / 100;
    settled = Settle(agreement, request);
    ASSERT_TRUE(settled.partial);
    EXPECT_EQ(settled.partial->instalmentsLeft, k - 12);
    EXPECT_LT(settled.partial->instalmentsLeft, 36);
    EXPECT_EQ(Pennies(settled.partial->lastInstalment), Pennies(last));
    EXPECT_EQ(settled.partial->lastDate, agreement.schedule[static_cast<std::size_t>(k - 1)].date);
    const std::int64_t after = (k - 13) * 13457LL + Pennies(last);
    EXPECT_EQ(Pennies(settled.partial->totalAfter), after);
    EXPECT_EQ(Pennies(settled.rebate), 484452 - after - 100000);
}

// Section 95A: more than £8,000 repaid early in 12 months lets a lender ask
// up to 1 % of it (0.5 % with a year or less left), never more than the
// interest it would have borne.
TEST(EarlySettlement, CompensationIsCappedEitherSideOf8000AndOfAYearLeft) {
    CreditAgreementInputs in;
    in.amount = 100000;
    in.instalments = 60;
    in.annualRate = 7.0;
    in.start = {2024, 1, 10};
    const CreditAgreement agreement = Agreement(in);
    const double i = agreement.aprPercent / 100; // checked by hand above for other loans
    const double c = agreement.instalment;
    const auto interestAfter = [&](int k) { // from the day of instalment k on
        return (60 - k) * c - WorthOfMonthly(c, k + 1, 60, 1.0 / 12, i);
    };
    const auto floorPenny = [](double x) { return std::floor(x * 100 + 1e-6) / 100; };

    // 48 left: 1 %. 10 left: 0.5 %.
    for (const int k : {12, 50}) {
        const EarlySettlement settled = Settle(agreement, AfterInstalment(k, Deferment::None));
        const Compensation& most = settled.compensation;
        ASSERT_TRUE(most.applies) << k;
        const double percent = k == 12 ? 0.01 : 0.005;
        EXPECT_EQ(most.moreThanAYearLeft, k == 12);
        EXPECT_EQ(
            Pennies(most.most),
            Pennies(floorPenny(std::min(percent * settled.settlementFigure, interestAfter(k)))));
    }
    // On the day 12 months before the last instalment, a year is left, not more.
    EXPECT_FALSE(
        Settle(agreement, AfterInstalment(48, Deferment::None)).compensation.moreThanAYearLeft);
    EXPECT_TRUE(
        Settle(agreement, AfterInstalment(47, Deferment::None)).compensation.moreThanAYearLeft);

    // Part repayments either side of £8,000, alone or with earlier ones.
    SettlementRequest part = AfterInstalment(12, Deferment::None);
    const struct {
        double paid, earlier;
        bool applies;
    } sides[] = {
        {8000.00, 0, false}, {8000.01, 0, true}, {5000, 3000, false}, {5000, 3000.01, true}};
    for (const auto& side : sides) {
        part.partial = side.paid;
        part.repaidEarlier = side.earlier;
        const Compensation most = Settle(agreement, part).compensation;
        EXPECT_EQ(most.applies, side.applies) << side.paid << " " << side.earlier;
        EXPECT_EQ(most.most > 0, side.applies);
    }
}

TEST(EarlySettlement, CompensationNeverExceedsTheInterest) {
    // Interest-free: more than £8,000 repaid early, 1 % of it, but no interest to lose.
    CreditAgreementInputs in;
    in.amount = 12000;
    in.instalments = 24;
    in.annualRate = 0.0;
    in.start = {2024, 1, 10};
    const EarlySettlement settled = Settle(Agreement(in), AfterInstalment(6, Deferment::Month));
    EXPECT_EQ(Pennies(settled.settlementFigure), 900000);
    EXPECT_EQ(Pennies(settled.rebate), 0);
    EXPECT_TRUE(settled.compensation.applies);
    EXPECT_EQ(Pennies(settled.compensation.ofRepaid), 9000);
    EXPECT_EQ(Pennies(settled.compensation.most), 0);
}

// A £15,000 car on a personal contract plan: 48 monthly instalments at 9.9 %
// a year and a £6,000 final payment. Hire purchase may be ended once half the
// total amount payable is paid.
TEST(EarlySettlement, TheHirePurchaseHalfWayPoint) {
    CreditAgreementInputs in;
    in.amount = 15000;
    in.instalments = 48;
    in.annualRate = 9.9;
    in.balloon = 6000;
    in.start = {2025, 1, 1};
    const CreditAgreement agreement = Agreement(in);
    const double r = 0.099 / 12;
    const double level = (15000 - 6000 * std::pow(1 + r, -48)) * r / (1 - std::pow(1 + r, -48));
    const double c = std::ceil(level * 100 - 1e-6) / 100;
    EXPECT_EQ(Pennies(agreement.instalment), Pennies(c));
    const std::int64_t total = 48 * Pennies(c) + 600000;
    EXPECT_EQ(Pennies(agreement.totalPayable), total);
    const std::int64_t half = (total + 1) / 2;

    SettlementRequest request = AfterInstalment(24, Deferment::Month);
    request.hirePurchase = true;
    const EarlySettlement settled = Settle(agreement, request);
    ASSERT_TRUE(settled.termination);
    EXPECT_EQ(Pennies(settled.termination->half), half);
    EXPECT_EQ(Pennies(settled.termination->paid), 24 * Pennies(c));
    EXPECT_EQ(Pennies(settled.termination->more), half - 24 * Pennies(c));

    // The balloon is in the rebate: 23 instalments and the final payment after 2027-02-01.
    const double i = AprByHand(15000, 0, c, 48, 6000, 12);
    const std::int64_t counted = 24 * Pennies(c) + 600000 - Pennies(c);
    const std::int64_t worth = Pennies(WorthOfMonthly(c, 26, 48, 1.0 / 12, i, 6000));
    EXPECT_EQ(Pennies(settled.rebate), counted - worth);
    EXPECT_EQ(Pennies(settled.settlementFigure), 24 * Pennies(c) + 600000 - (counted - worth));

    // Later on, half is reached and nothing more is owed to hand the car back.
    request.afterInstalment = 47;
    const double fromHalf = Settle(agreement, request).termination->more;
    EXPECT_EQ(Pennies(fromHalf), std::max<std::int64_t>(0, half - 47 * Pennies(c)));
}

TEST(EarlySettlement, BadInputsAreRefusedNamingTheInput) {
    const struct {
        void (*change)(CreditAgreementInputs&);
        CreditInput input;
    } agreements[] = {
        {[](CreditAgreementInputs& in) { in.amount = 0; }, CreditInput::Amount},
        {[](CreditAgreementInputs& in) { in.instalments = 0; }, CreditInput::Instalments},
        {[](CreditAgreementInputs& in) { in.instalment = -1; }, CreditInput::Instalment},
        {[](CreditAgreementInputs& in) { in.fee = -5; }, CreditInput::Fee},
        {[](CreditAgreementInputs& in) { in.balloon = 5000.01; }, CreditInput::Balloon},
        {[](CreditAgreementInputs& in) { in.instalment = 100; }, CreditInput::Instalment},
        {[](CreditAgreementInputs& in) { in.first = in.start; }, CreditInput::First},
        {[](CreditAgreementInputs& in) {
             in.instalment.reset();
             in.annualRate = -1;
         },
         CreditInput::Rate},
    };
    for (const auto& c : agreements) {
        CreditAgreementInputs in = PublishedLoan();
        c.change(in);
        const auto made = MakeCreditAgreement(in);
        ASSERT_TRUE(std::holds_alternative<CreditInputError>(made));
        EXPECT_EQ(std::get<CreditInputError>(made).input, c.input)
            << std::get<CreditInputError>(made).problem;
    }

    const CreditAgreement agreement = Agreement(PublishedLoan());
    SettlementRequest early;
    early.timing = SettlementTiming::On;
    early.date = {2010, 2, 28}; // before the start
    SettlementRequest late = early;
    late.date = {2014, 3, 1}; // the last instalment
    SettlementRequest lateRequest = late;
    lateRequest.timing = SettlementTiming::Request;
    lateRequest.date = {2014, 2, 2}; // settles 2014-03-02
    SettlementRequest last = AfterInstalment(48, Deferment::Month);
    SettlementRequest tooMuch = AfterInstalment(12, Deferment::None);
    tooMuch.partial = 3983.97; // all the 36 instalments left are worth
    const struct {
        SettlementRequest request;
        SettlementInput input;
    } settlements[] = {{early, SettlementInput::On},
                       {late, SettlementInput::On},
                       {lateRequest, SettlementInput::Request},
                       {last, SettlementInput::After},
                       {tooMuch, SettlementInput::Pay}};
    for (const auto& c : settlements) {
        const auto settled = SettleEarly(agreement, c.request);
        ASSERT_TRUE(std::holds_alternative<SettlementInputError>(settled));
        EXPECT_EQ(std::get<SettlementInputError>(settled).input, c.input)
            << std::get<SettlementInputError>(settled).problem;
    }
    tooMuch.partial = 3983.96;
    EXPECT_TRUE(std::holds_alternative<EarlySettlement>(SettleEarly(agreement, tooMuch)));

    CreditAgreementInputs pcp = PublishedLoan();
    pcp.balloon = 1000;
    SettlementRequest keepPayment = AfterInstalment(12, Deferment::None);
    keepPayment.partial = 500;
    keepPayment.keep = KeepAfterPartial::Payment;
    const auto settled = SettleEarly(Agreement(pcp), keepPayment);
    ASSERT_TRUE(std::holds_alternative<SettlementInputError>(settled));
    EXPECT_EQ(std::get<SettlementInputError>(settled).input, SettlementInput::Keep);
}

} // namespace
