#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/loan_terms.h"
#include "plan/deal.h"
#include "plan/plan_extras.h"
#include "plan/plan_validation.h"

// Scenario files: the inputs of a deal comparison, and of a repayment plan,
// as versioned JSON text that the windows and the command line share. Text in,
// text out: reading and writing files is the caller's. The format is described
// in the README ("Scenario files").

inline constexpr std::string_view kScenarioFormat = "quillfen-scenario";
// The newest version this program reads and the one it writes. A file of a
// newer version is refused rather than read in part.
inline constexpr std::int32_t kScenarioVersion = 1;

// A repayment planner's inputs.
struct PlanScenario {
    LoanTerms terms;
    PlanExtras extras;
};

struct Scenario {
    // A comparison's overpayments keep the regular overpayment and its
    // periods, lump sums, what they buy and whole pennies; the comparison uses
    // nothing else of them, and nothing else is written.
    std::optional<DealComparisonInputs> comparison;
    std::optional<PlanScenario> plan;
};

struct ScenarioError {
    std::int32_t line = 1;   // from 1
    std::int32_t column = 1; // from 1, in characters
    std::string reason;      // "comparison.deals[0].productFee: must be a number, not a string"
};

// "line 7, column 3: reason".
std::string ScenarioErrorText(const ScenarioError& error);

// The scenario in text, or the first thing wrong with it: text that is not
// JSON, a missing or foreign "format", a missing or newer "version", a value
// of the wrong type, a count outside 32 bits, a name that is not one of the
// lists' (currency, periodicity, kind, mode, what follows a fix, interest
// basis, rounding, allowance years), a start date that is not a day written
// "YYYY-MM-DD", a required field left out. Keys it does not know are ignored. Whether the figures
// make a comparison or a plan is left to CompareDeals and ValidatePlan.
std::variant<Scenario, ScenarioError> ReadScenario(std::string_view text);

// The scenario as text of the newest version, two-space indented, "\n" line
// ends, UTF-8 (a byte that is not becomes U+FFFD). Numbers read back to the
// same double; absent optional values are left out.
std::string WriteScenario(const Scenario& scenario);

// The field of a scenario file that holds the input a comparison refused:
// "comparison.amount", "comparison.deals[1].productFee",
// "comparison.current.exitCharge". The overpayments as a whole are
// "comparison.overpayments".
std::string ScenarioFieldOf(const DealInputError& error);

// Where plan inputs stand in a scenario file: the plan's terms and extras, or
// a comparison, whose overpayments are a plan's.
enum class ScenarioSection { Comparison, Plan };

// The field that holds a plan input: "plan.terms.rate",
// "plan.extras.lumpSums[1]"; in a comparison "comparison.overpayments.from",
// and its own amount and years. Inputs a comparison does not hold name its
// overpayments as a whole.
std::string ScenarioFieldOf(const PlanInputError& error, ScenarioSection section);
