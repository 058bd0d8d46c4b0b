#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/loan_terms.h"
#include "cli/command_line.h"
#include "cli/output_options.h"
#include "plan/plan_extras.h"

// `quillfen-report plan`: a repayment plan with overpayments, lump sums, rate
// changes, an interest-only part and whole pennies.

// What `quillfen-report plan` was asked for, with the argument texts that gave
// each input so that a refusal of the plan names the argument as typed.
struct PlanRequest {
    LoanTerms terms;
    PlanExtras extras;
    OutputOptions output{OutputFormat::Text, std::nullopt};

    std::string amountText, downText, yearsText, periodicityText, rateText;
    std::string overpayText, fromText, toText, interestOnlyText, allowanceText, allowanceYearsText;
    std::vector<std::string> lumpTexts;       // one per lump sum, in order
    std::vector<std::string> rateChangeTexts; // one per rate change, in order
};

using ParsedPlanCommand = std::variant<PlanRequest, HelpRequest, UsageError>;

// Reads the arguments after "plan". Without --price or --down the loan's
// defaults apply, with either of them the mortgage's (paid monthly).
ParsedPlanCommand ParsePlanCommand(std::span<const std::string_view> args);

// The bytes of the requested output (text, CSV, HTML or PDF), or the refusal
// of the plan as a one-line usage error naming the argument. An empty PDF
// could not be made.
std::variant<std::string, UsageError> BuildRequestedPlan(const PlanRequest& request);

std::string_view PlanCommandUsage();

// Reads, computes and writes a plan; returns the exit status: 0 done, 1 the
// output could not be written, 2 bad arguments (one line on standard error,
// nothing written).
int RunPlanCommand(std::span<const std::string_view> args);
