#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.h"
#include "cli/plan_command.h"
#include "plan/plan_solve.h"

// `quillfen-report solve WHAT`: a plan solved for the one figure asked
// (overpayment, lump, term, amount, rate), with the plan's own options.

// What `quillfen-report solve` was asked for, with the goal's argument texts.
struct SolveRequest {
    PlanRequest plan;
    SolveGoal goal;
    std::string byText, inText, saveText;
};

using ParsedSolveCommand = std::variant<SolveRequest, HelpRequest, UsageError>;

// Reads the arguments after "solve": WHAT first, then the goal's options and
// the plan's in any order.
ParsedSolveCommand ParseSolveCommand(std::span<const std::string_view> args);

// The answer's line followed by the plan with it applied (text), or that
// plan's document alone (csv, html, pdf); a refusal names the argument, and
// so does a goal that has no answer, with the reason.
std::variant<std::string, UsageError> BuildSolvedPlan(const SolveRequest& request);

std::string_view SolveCommandUsage();

// Reads, solves and writes; returns the exit status: 0 done, 1 the output
// could not be written, 2 bad arguments or a goal without an answer (one
// line on standard error, nothing written).
int RunSolveCommand(std::span<const std::string_view> args);
