#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/calendar_date.h"
#include "plan/credit_agreement.h"

// Settling a credit agreement early, in full or in part: the rebate of the
// charges for credit by the actuarial method, at the agreement's APR, the
// figure to pay, the most a lender may ask in compensation on a fixed rate,
// and for hire purchase how far the borrower is from being free to hand the
// goods back.

// For an agreement of more than a year the rebate is worked out at a date
// deferred past the settlement date: a month, or 30 days as the lender
// chooses; none for comparison.
enum class Deferment { Month, ThirtyDays, None };

// How the settlement date is given: 28 days after the borrower's request, a
// date of the borrower's choosing, or the day of an instalment, once paid.
enum class SettlementTiming { Request, On, AfterInstalment };

// After a part repayment: the same instalment for a shorter time, or the same
// term with lower instalments.
enum class KeepAfterPartial { Payment, Term };

enum class SettlementInput { Request, On, After, Pay, Keep, RepaidEarlier };

struct SettlementInputError {
    SettlementInput input = SettlementInput::On;
    std::string problem; // without the input's name
};

inline constexpr std::int32_t kDaysToSettle = 28; // from the request to the settlement date

struct SettlementRequest {
    SettlementTiming timing = SettlementTiming::On;
    CalendarDate date;                // the request, or the settlement date
    std::int32_t afterInstalment = 0; // for AfterInstalment: 1 to the last but one
    Deferment deferment = Deferment::Month;
    std::optional<double> partial; // an amount repaid early; absent when settling in full
    // Absent: Payment, or Term for an agreement with a balloon.
    std::optional<KeepAfterPartial> keep;
    double repaidEarlier = 0.0; // other early repayments in the 12 months before
    bool hirePurchase = false;
};

// An instalment the rebate counts: due after the rebate date, and its worth
// on that date at the APR.
struct CountedInstalment {
    std::int32_t number = 0;
    CalendarDate date;
    double amount = 0.0;
    double years = 0.0; // from the rebate date
    double value = 0.0; // amount / (1 + APR)^years, before rounding
};

struct PartialRepayment {
    double paid = 0.0;
    KeepAfterPartial keep = KeepAfterPartial::Payment;
    double instalment = 0.0;          // the regular instalment from the rebate date on
    std::int32_t instalmentsLeft = 0; // due after the rebate date
    double lastInstalment = 0.0;      // the last of them, the balloon included
    CalendarDate lastDate;
    double totalBefore = 0.0; // due after the rebate date, before the repayment
    double totalAfter = 0.0;  // and after it
};

// What section 95A lets a lender claim on a fixed rate, at most: nothing
// unless more than kCompensationThreshold is repaid early in 12 months; then
// 1 % of the amount repaid early (0.5 % with a year or less left), never more
// than the interest that amount would have borne to the end.
inline constexpr double kCompensationThreshold = 8000.0;

struct Compensation {
    double repaidEarly = 0.0;
    double repaidInYear = 0.0; // with the earlier repayments
    bool applies = false;
    bool moreThanAYearLeft = false;
    double percent = 0.0;  // 1 or 0.5
    double ofRepaid = 0.0; // percent of the amount repaid early
    double interest = 0.0; // the interest it would have borne
    double most = 0.0;     // the lower, in whole pennies down; 0 when it does not apply
};

// Hire purchase: the borrower may end the agreement and return the goods,
// owing at most what brings the payments to half the total amount payable.
struct HireTermination {
    CalendarDate on;
    double half = 0.0; // half the total amount payable, to the penny above
    double paid = 0.0; // charges paid up front and instalments due by then
    double more = 0.0; // still to pay to reach half; 0 once reached
};

struct EarlySettlement {
    std::optional<CalendarDate> requestDate;
    CalendarDate settlementDate;
    Deferment deferment = Deferment::None; // as applied: None for a year or less
    bool moreThanAYear = false;            // the agreement's term
    CalendarDate rebateDate;               // the settlement date deferred
    std::int32_t instalmentsPaid = 0;      // due on or before the settlement date
    std::int32_t instalmentsDue = 0;       // after it
    double dueAfterSettlement = 0.0;       // their total
    double dueAfterRebateDate = 0.0;
    double valueAtRebateDate = 0.0; // what the formula gives: their worth then, to the penny
    double rebate = 0.0;
    double settlementFigure =
        0.0; // settling in full: due after the settlement date less the rebate
    std::vector<CountedInstalment> counted;
    std::optional<PartialRepayment> partial;
    Compensation compensation;
    std::optional<HireTermination> termination;
};

// The settlement, or the input that makes it impossible: a request or date
// before the start, a settlement date on or after the last instalment, an
// instalment number outside 1 to the last but one, a part repayment of 0 or
// less or as much as the debt, keeping the payment with a balloon.
std::variant<EarlySettlement, SettlementInputError> SettleEarly(const CreditAgreement& agreement,
                                                                const SettlementRequest& request);
