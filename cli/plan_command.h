#pragma once

#include <functional>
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
#include "plan/repayment_plan.h"

// `quillfen-report plan`: a repayment plan with overpayments, lump sums, rate
// changes, an interest-only part and whole pennies.

// What `quillfen-report plan` was asked for, with the argument texts that gave
// each input so that a refusal of the plan names the argument as typed.
struct PlanRequest {
    LoanTerms terms;
    PlanExtras extras;
    OutputOptions output{DocumentFormat::Text, std::nullopt};

    std::string amountText, downText, yearsText, periodicityText, rateText;
    std::string overpayText, fromText, toText, interestOnlyText, allowanceText, allowanceYearsText;
    std::string paymentText, startText, interestText, allowanceYearText;
    // --format statement --year N: the statement of one year of the plan.
    bool statement = false;
    std::optional<std::int32_t> statementYear;
    std::string statementYearText;
    std::vector<std::string> lumpTexts;       // one per lump sum, in order
    std::vector<std::string> rateChangeTexts; // one per rate change, in order
};

using ParsedPlanCommand = std::variant<PlanRequest, HelpRequest, UsageError>;

// Options a command built on the plan's adds to them: a command that reads
// a plan and something more (solve).
struct ExtraPlanOptions {
    std::string_view command; // named in "unknown option for COMMAND"
    std::function<bool(std::string_view option)> takesValue;
    // Keeps the value of one of its options, or refuses it.
    std::function<std::optional<UsageError>(std::string_view option, std::string_view value)> read;
    // The plan's options it refuses (the figure it finds), and why.
    std::function<std::optional<UsageError>(std::string_view option)> refuse;
    // --from and --to without --overpay: the overpayment is what it finds.
    bool overpaymentFound = false;
};

// Reads the arguments after "plan". Without --price or --down the loan's
// defaults apply, with either of them the mortgage's (paid monthly).
ParsedPlanCommand ParsePlanCommand(std::span<const std::string_view> args,
                                   const ExtraPlanOptions* extra = nullptr);

// A refusal of the plan's inputs on one line, naming the argument as typed:
// "--lump: '400:1000': period 400 is outside the term (periods 1 to 300)".
UsageError PlanRefusal(const PlanRequest& request, const PlanInputError& error);

// The bytes of the requested output (text, CSV, HTML or PDF), or the refusal
// of the plan as a one-line usage error naming the argument. An empty PDF
// could not be made.
std::variant<std::string, UsageError> BuildRequestedPlan(const PlanRequest& request);

// A plan too long for the printable report (html, pdf), refused naming --years
// as typed; nothing for a plan that fits, or another format.
std::optional<UsageError> PrintablePlanProblem(const LoanTerms& terms, DocumentFormat format,
                                               std::string_view yearsText);

// The plan in the requested format: text summary, schedule CSV, printable
// report as HTML or PDF (empty when the PDF could not be made).
std::string PlanDocument(const RepaymentPlan& plan, DocumentFormat format);

std::string_view PlanCommandUsage();

// Reads, computes and writes a plan; returns the exit status: 0 done, 1 the
// output could not be written, 2 bad arguments (one line on standard error,
// nothing written).
int RunPlanCommand(std::span<const std::string_view> args);
