#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/pay_periodicity.h"
#include "plan/calendar_date.h"

// A consumer credit agreement repaid by regular instalments: a personal loan,
// hire purchase or a car bought on a personal contract plan (a large final
// payment, the balloon). Its APR, total amount payable and total charge for
// credit, as the borrower's paperwork states them.

// The inputs a refusal names.
enum class CreditInput { Amount, Instalments, Instalment, Rate, Fee, Balloon, Start, First };

struct CreditInputError {
    CreditInput input = CreditInput::Amount;
    std::string problem; // "is not more than 0", without the input's name
};

struct CreditAgreementInputs {
    double amount = 0.0; // the credit: the money lent
    std::int32_t instalments = 0;
    // The regular instalment as agreed; or, when absent, worked out from the
    // annual rate as a level payment, as the loan page does.
    std::optional<double> instalment;
    std::optional<double> annualRate; // percent, nominal: rate / periods a year each period
    PayPeriodicity periodicity = Monthly;
    CalendarDate start;                // the day the money is lent
    std::optional<CalendarDate> first; // the first instalment; one period after the start if absent
    double fee = 0.0;                  // charges for the credit
    bool feeAdded = false;             // added to the credit and repaid with it, else paid up front
    double balloon = 0.0;              // a final payment due with the last instalment
};

struct Instalment {
    std::int32_t number = 0; // 1, 2, ...
    CalendarDate date;
    double amount = 0.0; // the last includes the balloon
    double years = 0.0;  // from the start, as the APR counts time
};

struct CreditAgreement {
    CreditAgreementInputs inputs;
    double instalment = 0.0; // the regular instalment, whole pennies
    std::vector<Instalment> schedule;
    double stepYears = 0.0; // the time between two instalments: 1/12 of a year a month, 1/52 a week
    double aprPercent = 0.0;   // as solved, before rounding for show
    double totalPayable = 0.0; // instalments, balloon and charges paid up front
    double totalCharge = 0.0;  // the total payable less the credit
};

// Whole pennies, the nearest, halves away from zero: the amounts an agreement
// and a settlement statement state.
double NearestPenny(double amount);
// An instalment worked out from a rate, rounded up to the penny so that the
// instalments repay what they must; one a hair above a whole penny (the
// arithmetic's own last bits) is that penny.
double PennyAbove(double amount);

// The time from one date to a later one in years, as the APR and the rebate
// count it: whole periods of the periodicity's own unit, counted back from
// `to` (a calendar month is 1/12 of a year; for weekly and bi-weekly
// instalments a week is 1/52), and the days left over at 365 a year.
double YearsBetween(const CalendarDate& from, const CalendarDate& to, PayPeriodicity periodicity);

// The agreement, or the first input that makes it impossible: credit of 0 or
// less, fewer than 1 instalment or more than kMaxAgreementYears of them, a
// start or first instalment outside the years start dates are accepted in
// (kFirstStartYear to kLastStartYear), an instalment
// of 0 or less, a rate below 0, a negative fee, a negative balloon or one
// larger than the credit, a first instalment on or before the start, an
// instalment plan that repays less than the credit (no APR of 0 or more
// makes it worth the credit), figures too large to hold.
std::variant<CreditAgreement, CreditInputError>
MakeCreditAgreement(const CreditAgreementInputs& inputs);

inline constexpr std::int32_t kMaxAgreementYears = 100;

// Where a year is 52 weeks, 12 months or 365 days.
inline constexpr double kDaysInYear = 365.0;
