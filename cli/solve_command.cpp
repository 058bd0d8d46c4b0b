#include "cli/solve_command.h"

#include <optional>

#include "cli/date_arguments.h"
#include "cli/output_writer.h"
#include "cli/solve_progress.h"
#include "cli/term_arguments.h"
#include "report/plan_text.h"
#include "report/solve_text.h"

namespace {

constexpr std::string_view kSolveUsage =
    "Usage:\n"
    "  quillfen-report solve overpayment --by PERIOD|DATE [PLAN OPTIONS]\n"
    "  quillfen-report solve overpayment --save X     [PLAN OPTIONS]\n"
    "  quillfen-report solve lump --in PERIOD|DATE --by PERIOD|DATE [PLAN OPTIONS]\n"
    "  quillfen-report solve term --payment X         [PLAN OPTIONS]\n"
    "  quillfen-report solve amount --payment X       [PLAN OPTIONS]\n"
    "  quillfen-report solve rate --payment X         [PLAN OPTIONS]\n"
    "\n"
    "Solves a repayment plan for one figure, on the plan's own schedule (lump sums,\n"
    "rate changes, an interest-only part and --pennies all count):\n"
    "  overpayment --by   the regular overpayment (paid from --from to --to) that\n"
    "                     repays the loan by that period\n"
    "  overpayment --save the regular overpayment that saves X of interest\n"
    "  lump               the lump sum paid in period --in that repays it by --by\n"
    "  term               how long the loan runs at a payment of X a period\n"
    "  amount             the most that can be borrowed (with --price or --down, the\n"
    "                     highest price) for a payment of X over the term\n"
    "  rate               the annual rate a payment of X implies, to 0.0001 %\n"
    "A DATE (YYYY-MM-DD or YYYY-MM) needs --start, as for the plan's periods.\n"
    "Money is found to the penny and a term to the period. PLAN OPTIONS are those of\n"
    "quillfen-report plan (see quillfen-report plan --help). The first line is the\n"
    "answer; the plan with it applied follows (text), or with --format csv|html|pdf\n"
    "that plan's document alone.\n"
    "Exit status: 0 success, 1 the output could not be written, 2 bad arguments or\n"
    "no answer (the reason on one line).\n";

struct Goal {
    std::string_view name;
    SolveFor unknown;
};

constexpr Goal kGoals[] = {{"overpayment", SolveFor::Overpayment},
                           {"lump", SolveFor::LumpSum},
                           {"term", SolveFor::Term},
                           {"amount", SolveFor::Amount},
                           {"rate", SolveFor::Rate}};

// The argument that gave a goal's input, and its text as typed.
std::pair<std::string, std::string> GoalArgument(const SolveRequest& request, GoalInput input) {
    switch (input) {
    case GoalInput::By:
        return {"--by", request.byText};
    case GoalInput::In:
        return {"--in", request.inText};
    case GoalInput::Payment:
        return {"--payment", request.plan.paymentText};
    case GoalInput::Save:
        return {"--save", request.saveText};
    }
    return {};
}

// The goal's input that the answer was sought for: what a missing answer names.
GoalInput TargetOf(const SolveGoal& goal) {
    switch (goal.unknown) {
    case SolveFor::Overpayment:
    case SolveFor::LumpSum:
        return GoalInput::By;
    case SolveFor::OverpaymentToSave:
        return GoalInput::Save;
    case SolveFor::Term:
    case SolveFor::Amount:
    case SolveFor::Rate:
        return GoalInput::Payment;
    }
    return GoalInput::Payment;
}

UsageError GoalRefusal(const SolveRequest& request, GoalInput input, const std::string& problem) {
    const auto [option, text] = GoalArgument(request, input);
    return UsageError{option + ": '" + EscapedForMessage(text) + "': " + problem};
}

// The plan's options that give the figure a goal finds.
bool GivesTheUnknown(SolveFor unknown, std::string_view option) {
    switch (unknown) {
    case SolveFor::Overpayment:
    case SolveFor::OverpaymentToSave:
        return option == "--overpay";
    case SolveFor::LumpSum:
        return false;
    case SolveFor::Term:
        return option == "--years";
    case SolveFor::Amount:
        return option == "--amount" || option == "--price";
    case SolveFor::Rate:
        return option == "--rate";
    }
    return false;
}

} // namespace

std::string_view SolveCommandUsage() {
    return kSolveUsage;
}

ParsedSolveCommand ParseSolveCommand(std::span<const std::string_view> args) {
    if (args.empty()) {
        return UsageError{"missing goal: overpayment, lump, term, amount or rate (see --help)"};
    }
    if (IsHelpOption(args[0])) {
        return HelpRequest{};
    }
    SolveRequest request;
    const Goal* goal = nullptr;
    for (const Goal& known : kGoals) {
        if (args[0] == known.name) {
            goal = &known;
        }
    }
    if (goal == nullptr) {
        return UsageError{"'" + EscapedForMessage(args[0]) +
                          "': not a goal: overpayment, lump, term, amount or rate (see --help)"};
    }
    request.goal.unknown = goal->unknown;

    std::optional<std::string_view> by, in, save;
    ExtraPlanOptions extra;
    extra.command = "solve";
    extra.takesValue = [](std::string_view option) {
        return option == "--by" || option == "--in" || option == "--save";
    };
    extra.read = [&](std::string_view option, std::string_view value) -> std::optional<UsageError> {
        (option == "--by" ? by : option == "--in" ? in : save) = value;
        return std::nullopt;
    };
    extra.refuse = [goal](std::string_view option) -> std::optional<UsageError> {
        if (GivesTheUnknown(goal->unknown, option)) {
            return UsageError{std::string(option) + ": is what solve " + std::string(goal->name) +
                              " finds; leave it out"};
        }
        return std::nullopt;
    };
    extra.overpaymentFound = goal->unknown == SolveFor::Overpayment;
    ParsedPlanCommand plan = ParsePlanCommand(args.subspan(1), &extra);
    if (auto* error = std::get_if<UsageError>(&plan)) {
        return *error;
    }
    if (std::holds_alternative<HelpRequest>(plan)) {
        return HelpRequest{};
    }
    request.plan = std::move(std::get<PlanRequest>(plan));

    // Each goal takes its own options and no other.
    const SolveFor unknown = request.goal.unknown;
    const bool overpayment = unknown == SolveFor::Overpayment;
    if (overpayment && save) {
        if (by) {
            return UsageError{"--save: give --by or --save, not both"};
        }
        request.goal.unknown = SolveFor::OverpaymentToSave;
    }
    const bool needsPayment =
        unknown == SolveFor::Term || unknown == SolveFor::Amount || unknown == SolveFor::Rate;
    const bool takesBy = overpayment || unknown == SolveFor::LumpSum;
    if (by && !takesBy) {
        return UsageError{"--by: not a goal of solve " + std::string(goal->name)};
    }
    if (in && unknown != SolveFor::LumpSum) {
        return UsageError{"--in: not a goal of solve " + std::string(goal->name)};
    }
    if (save && !overpayment) {
        return UsageError{"--save: not a goal of solve " + std::string(goal->name)};
    }
    if (overpayment && !by && !save) {
        return UsageError{"solve overpayment: needs --by PERIOD or --save X"};
    }
    if (unknown == SolveFor::LumpSum && (!in || !by)) {
        return UsageError{std::string("solve lump: needs ") +
                          (!in ? "--in PERIOD" : "--by PERIOD")};
    }
    if (needsPayment && !request.plan.extras.regularPayment) {
        return UsageError{"solve " + std::string(goal->name) + ": needs --payment X"};
    }

    // A period, or a date once --start is given.
    const auto readPeriod = [&request](std::string_view option, std::string_view text,
                                       std::int32_t& target) -> std::optional<UsageError> {
        auto date = ReadDateShapedArgument(option, text, text);
        if (!date) {
            return ReadPeriodArgument(option, text, "a period number or a date", target);
        }
        if (auto* error = std::get_if<UsageError>(&*date)) {
            return *error;
        }
        const LoanTerms& terms = request.plan.terms;
        // The term solved for runs as long as the search looks.
        const std::int32_t years = request.goal.unknown == SolveFor::Term
                                       ? std::max(terms.years, kSolveHorizonYears)
                                       : terms.years;
        auto period = PeriodOfDatedArgument(
            {std::string(option), std::string(text), std::get<DateText>(*date), 0, 0},
            request.plan.extras.startDate, terms.periodicity, years);
        if (auto* error = std::get_if<UsageError>(&period)) {
            return *error;
        }
        target = std::get<std::int32_t>(period);
        return std::nullopt;
    };
    if (by) {
        if (auto error = readPeriod("--by", *by, request.goal.byPeriod)) {
            return *error;
        }
        request.byText = *by;
    }
    if (in) {
        if (auto error = readPeriod("--in", *in, request.goal.lumpPeriod)) {
            return *error;
        }
        request.inText = *in;
    }
    if (save) {
        if (auto error = ReadNumberArgument("--save", *save, request.goal.interestToSave)) {
            return *error;
        }
        request.saveText = *save;
    }
    if (needsPayment) {
        request.goal.payment = *request.plan.extras.regularPayment;
    }
    return request;
}

std::variant<std::string, UsageError> BuildSolvedPlan(const SolveRequest& request) {
    const PlanRequest& plan = request.plan;
    SolveOutcome outcome = SolveShowingProgress(plan.terms, plan.extras, request.goal);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        return PlanRefusal(plan, *error);
    }
    if (const auto* error = std::get_if<GoalInputError>(&outcome)) {
        return GoalRefusal(request, error->input, error->problem);
    }
    if (const auto* none = std::get_if<NoAnswer>(&outcome)) {
        return GoalRefusal(request, TargetOf(request.goal),
                           "no answer: " +
                               NoAnswerText(*none, request.goal, plan.terms, plan.extras));
    }
    const SolveAnswer& answer = std::get<SolveAnswer>(outcome);
    const DocumentFormat format = plan.output.format;
    if (auto problem =
            PrintablePlanProblem(answer.terms, format, FormatCount(answer.terms.years))) {
        return *problem;
    }
    if (format != DocumentFormat::Text) {
        return PlanDocument(answer.plan, format);
    }
    return SolveAnswerText(answer, request.goal) + "\n\n" + PlanDocument(answer.plan, format);
}

int RunSolveCommand(std::span<const std::string_view> args) {
    const ParsedSolveCommand command = ParseSolveCommand(args);
    if (const auto* error = std::get_if<UsageError>(&command)) {
        return RefuseCommandLine(*error);
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        return WriteCommandOutput(OutputOptions{}, SolveCommandUsage());
    }
    const SolveRequest& request = std::get<SolveRequest>(command);
    return BuildAndWriteDocument(request.plan.output, "plan",
                                 [&request] { return BuildSolvedPlan(request); });
}
