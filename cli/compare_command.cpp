#include "cli/compare_command.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "calc/loan_terms.h"
#include "cli/deal_arguments.h"
#include "cli/output_writer.h"
#include "cli/pdf_output.h"
#include "cli/strict_number.h"
#include "cli/term_arguments.h"
#include "fileio/whole_file_read.h"
#include "plan/deal_comparison.h"
#include "plan/plan_validation.h"
#include "plan/scenario_file.h"
#include "report/deal_comparison_csv.h"
#include "report/deal_comparison_html.h"
#include "report/deal_comparison_text.h"

namespace {

constexpr std::string_view kCompareUsage =
    "Usage:\n"
    "  quillfen-report compare [FILE] [--deal NAME,RATE,MONTHS,REVERSION,FEE[,added]]...\n"
    "                          [--amount X] [--years N] [--horizon MONTHS]\n"
    "                          [--currency dollar|euro|pound]\n"
    "                          [--other-fees NAME:AMOUNT]... [--cashback NAME:AMOUNT]...\n"
    "                          [--erc NAME:PERCENT,...]... [--allowance NAME:PERCENT]...\n"
    "                          [--current RATE,MONTHS_LEFT,REVERSION,EXIT_CHARGE_PERCENT]\n"
    "                          [--after-fix reversion|best] [--then RATE[,FEE]]\n"
    "                          [--overpay X [--from MONTH] [--to MONTH]]\n"
    "                          [--lump MONTH:AMOUNT]... [--lower-payment] [--pennies]\n"
    "                          [--format text|csv|html|pdf] [-o FILE | --output FILE] [--]\n"
    "\n"
    "Compares mortgage deals, paid monthly: payments, fees, cashback, the true cost\n"
    "(interest and fees less cashback) over the initial period, a horizon and the term,\n"
    "the APRC, the cheapest over the horizon and where one deal overtakes another.\n"
    "FILE is a scenario file (JSON, see the README; - reads standard input). Options\n"
    "override its values: --deal sets the figures of the file's deal of that NAME, or\n"
    "adds a deal; --lump replaces the file's lump sums. Without FILE the loan is 250000\n"
    "over 15 years, in pounds.\n"
    "A deal pays RATE % for MONTHS (0: a variable deal, at REVERSION throughout), then\n"
    "REVERSION %; FEE is its product fee, paid up front, or added to the loan with\n"
    "\",added\". --other-fees, --cashback, --erc (early repayment charges, % for each\n"
    "year of the initial period) and --allowance (overpayments allowed a year, % of\n"
    "the balance; 10 for a deal with charges that gives none, NAME:0 for none) set\n"
    "that figure of the deal NAME. --horizon is the months compared over (default the\n"
    "longest initial period). --current is the deal you are on, with the % of the\n"
    "balance charged for leaving now; --after-fix says what staying means once its fix\n"
    "ends: its reversion rate, or the best of the new deals.\n"
    "--then: a deal whose initial period ends within the horizon moves the month after\n"
    "to a next deal at RATE %, paying FEE then (default 0), instead of its reversion\n"
    "rate. Whenever a deal's initial period lasts the horizon, each deal whose initial\n"
    "period ends sooner gets a break-even line: the highest next deal rate, in steps\n"
    "of 0.01 %, at which it costs no more over the horizon (with the --then fee).\n"
    "Months count from 1, the first payment. --overpay is paid every month from --from\n"
    "(default 1) to --to (default the last); --lump may be repeated. Overpayments\n"
    "shorten the term unless --lower-payment is given; --pennies rounds the payment up\n"
    "and each interest to the nearest penny.\n"
    "text (the default) is a table, csv every month of every deal, html a printable\n"
    "report, pdf that report on A4 pages.\n"
    "Exit status: 0 success, 1 the file could not be read or the comparison written,\n"
    "2 bad arguments or a bad scenario file.\n";

// Scenario files are a few kilobytes; this bounds what a mistaken path costs.
constexpr std::size_t kMaxScenarioBytes = 16 * 1024 * 1024;

constexpr std::string_view kFlags[] = {"--lower-payment", "--pennies"};
constexpr std::string_view kValueOptions[] = {
    "--amount",   "--years", "--horizon",   "--currency", "--deal",      "--other-fees",
    "--cashback", "--erc",   "--allowance", "--current",  "--after-fix", "--then",
    "--overpay",  "--from",  "--to",        "--lump"};

bool IsOneOf(std::string_view option, std::span<const std::string_view> options) {
    for (const std::string_view known : options) {
        if (option == known) {
            return true;
        }
    }
    return false;
}

std::optional<UsageError> ReadCount(std::string_view option, std::string_view text,
                                    std::string_view what,
                                    std::optional<GivenArgument<std::int32_t>>& target) {
    const std::optional<std::int32_t> count = ParseStrictInt32(text);
    if (!count) {
        return ArgumentError(option, text,
                             "is not a whole number of " + std::string(what) + " in range");
    }
    target = {*count, std::string(text)};
    return std::nullopt;
}

// The deal field options: the field each sets and the shape of its value.
struct DealFieldOption {
    std::string_view option;
    DealField field;
    std::string_view shape;
    bool list;
};
constexpr DealFieldOption kDealFieldOptions[] = {
    {"--other-fees", DealField::OtherFees, "NAME:AMOUNT", false},
    {"--cashback", DealField::Cashback, "NAME:AMOUNT", false},
    {"--erc", DealField::EarlyRepaymentCharges, "NAME:PERCENT,PERCENT,...", true},
    {"--allowance", DealField::Allowance, "NAME:PERCENT", false},
};

std::optional<UsageError> ReadOption(std::string_view option, std::string_view value,
                                     CompareRequest& request) {
    if (IsOutputOption(option)) {
        return ApplyOutputOption(option, value, request.output, true);
    }
    if (option == "--amount" || option == "--overpay") {
        double number = 0.0;
        if (auto error = ReadNumberArgument(option, value, number)) {
            return error;
        }
        (option == "--amount" ? request.amount : request.overpay) = {number, std::string(value)};
    } else if (option == "--years") {
        return ReadCount(option, value, "years", request.years);
    } else if (option == "--horizon") {
        return ReadCount(option, value, "months", request.horizon);
    } else if (option == "--currency") {
        std::string currency;
        if (auto error = ReadCurrencyArgument(option, value, currency)) {
            return error;
        }
        request.currency = currency;
    } else if (option == "--deal") {
        Deal deal;
        if (auto error = ReadDealArgument(option, value, deal)) {
            return error;
        }
        for (const GivenArgument<Deal>& given : request.deals) {
            if (given.value.name == deal.name) {
                return ArgumentError(option, value, "names a deal already given");
            }
        }
        request.deals.push_back({std::move(deal), std::string(value)});
    } else if (option == "--current") {
        CurrentDeal current;
        if (auto error = ReadCurrentDealArgument(option, value, current)) {
            return error;
        }
        request.current = {current, std::string(value)};
    } else if (option == "--after-fix") {
        if (value != "reversion" && value != "best") {
            return ArgumentError(option, value, "is not reversion or best");
        }
        request.afterFix =
            value == "best" ? AfterCurrentFix::BestNewDeal : AfterCurrentFix::Reversion;
    } else if (option == "--then") {
        NextDeal next;
        if (auto error = ReadNextDealArgument(option, value, next)) {
            return error;
        }
        request.then = {next, std::string(value)};
    } else if (option == "--from" || option == "--to") {
        std::int32_t month = 0;
        if (auto error = ReadPeriodArgument(option, value, "a month number", month)) {
            return error;
        }
        (option == "--from" ? request.from : request.to) = {month, std::string(value)};
    } else if (option == "--lump") {
        std::pair<std::int32_t, double> lump;
        if (auto error = ReadPeriodPairArgument(option, value, "MONTH:AMOUNT", lump)) {
            return error;
        }
        request.lumps.push_back({{lump.first, lump.second}, std::string(value)});
    } else {
        for (const DealFieldOption& known : kDealFieldOptions) {
            if (option != known.option) {
                continue;
            }
            NamedNumbers named;
            if (auto error =
                    ReadNamedNumbersArgument(option, value, known.shape, known.list, named)) {
                return error;
            }
            request.dealFields.push_back({known.field, std::string(option), std::string(value),
                                          std::move(named.name), std::move(named.numbers)});
        }
    }
    return std::nullopt;
}

// --- Setting the inputs up ---

std::string FileLabel(const std::string& file) {
    return file == "-" ? "standard input" : "'" + EscapedForMessage(file) + "'";
}

// The deals of a name, by their places.
std::vector<std::size_t> DealsNamed(const DealComparisonInputs& in, const std::string& name) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < in.deals.size(); ++i) {
        if (in.deals[i].name == name) {
            found.push_back(i);
        }
    }
    return found;
}

// --- Naming a refusal ---

UsageError OptionRefusal(const ArgumentSource& source, const std::string& problem) {
    return {source.option + ": '" + EscapedForMessage(source.text) +
            "': " + EscapedForMessage(problem)};
}

// The refusal of an input given by an option, or else held by the file in
// field: what is wrong, after the option or field that names it; the whole
// sentence where neither gave it.
UsageError Refusal(const ComparisonSetup& setup, const std::optional<ArgumentSource>& option,
                   const std::string& field, const std::string& reason,
                   const std::string& sentence) {
    if (option) {
        return OptionRefusal(*option, reason);
    }
    if (setup.file) {
        return {FileLabel(*setup.file) + ": " + field + ": " + EscapedForMessage(reason)};
    }
    return {EscapedForMessage(sentence)};
}

// An option that gives several inputs at once (--deal, --current) keeps the
// sentence's name of the one that is wrong, as do the early repayment
// charges, a list whose sentence says which year.
UsageError Refusal(const ComparisonSetup& setup, const std::optional<ArgumentSource>& option,
                   const std::string& field, const DealInputError& error,
                   bool optionGivesSeveral = false) {
    const bool several = optionGivesSeveral || error.input == DealInput::EarlyRepaymentCharge;
    return Refusal(setup, option, field, several ? error.problem : error.reason, error.problem);
}

// The overpayments as the plan engine checks them for each deal; its refusal
// says which overpayment it is.
std::optional<PlanInputError> OverpaymentProblem(const DealComparisonInputs& in) {
    LoanTerms terms = DefaultLoanTerms();
    terms.amount = in.amount;
    terms.years = in.years;
    terms.periodicity = Monthly;
    terms.annualRate = 0.0;
    PlanExtras extras = in.overpayments;
    extras.rateChanges.clear();
    extras.interestOnly = 0.0;
    extras.allowancePercent.reset();
    extras.allowanceYears.reset();
    return ValidatePlan(terms, extras);
}

UsageError OverpaymentRefusal(const ComparisonSetup& setup, const DealInputError& error) {
    const std::optional<PlanInputError> problem = OverpaymentProblem(setup.inputs);
    if (!problem) {
        return {EscapedForMessage(error.problem)};
    }
    const std::string field = ScenarioFieldOf(*problem, ScenarioSection::Comparison);
    std::optional<ArgumentSource> option;
    switch (problem->input) {
    case PlanInput::Amount:
        option = setup.amount;
        break;
    case PlanInput::Years:
        option = setup.years;
        break;
    case PlanInput::Overpayment:
        option = setup.overpay;
        break;
    case PlanInput::OverpaymentFrom:
        option = setup.from;
        break;
    case PlanInput::OverpaymentTo:
        option = setup.to;
        break;
    case PlanInput::LumpSum:
        if (problem->index < setup.lumpTexts.size()) {
            option = ArgumentSource{"--lump", setup.lumpTexts[problem->index]};
        }
        break;
    default:
        break;
    }
    return Refusal(setup, option, field, problem->problem, error.problem);
}

UsageError DealRefusal(const ComparisonSetup& setup, const DealInputError& error) {
    const DealSources& sources = setup.deals.at(error.deal);
    std::optional<ArgumentSource> option;
    switch (error.input) {
    case DealInput::OtherFees:
        option = sources.otherFees;
        break;
    case DealInput::Cashback:
        option = sources.cashback;
        break;
    case DealInput::EarlyRepaymentCharge:
        option = sources.charges;
        break;
    case DealInput::OverpaymentAllowance:
        option = sources.allowance;
        break;
    default:
        option = sources.deal;
        break;
    }
    if (!option && !sources.fileIndex) {
        option = sources.deal; // a figure --deal left at its default
    }
    DealInputError inFile = error;
    inFile.deal = sources.fileIndex.value_or(0);
    const bool wholeDeal = option && sources.deal && option->option == sources.deal->option &&
                           option->text == sources.deal->text;
    return Refusal(setup, option, ScenarioFieldOf(inFile), error, wholeDeal);
}

UsageError ComparisonRefusal(const ComparisonSetup& setup, const DealInputError& error) {
    const std::string field = ScenarioFieldOf(error);
    switch (error.input) {
    case DealInput::Amount:
        return Refusal(setup, setup.amount, field, error);
    case DealInput::Years:
        return Refusal(setup, setup.years, field, error);
    case DealInput::Horizon:
        return Refusal(setup, setup.horizon, field, error);
    case DealInput::Deals:
        if (std::any_of(setup.deals.begin(), setup.deals.end(), [](const DealSources& deal) {
                return !deal.fileIndex;
            })) { // --deal added some
            return {"--deal: " + EscapedForMessage(error.reason)};
        }
        return Refusal(setup, std::nullopt, field, error);
    case DealInput::Overpayments:
        return OverpaymentRefusal(setup, error);
    case DealInput::CurrentRate:
    case DealInput::CurrentMonthsLeft:
    case DealInput::CurrentReversionRate:
    case DealInput::ExitCharge:
        return Refusal(setup, setup.current, field, error, true);
    case DealInput::NextRate:
    case DealInput::NextFee:
        return Refusal(setup, setup.then, field, error, true);
    default:
        return DealRefusal(setup, error);
    }
}

// Reads the scenario file's comparison, or says why not with the exit status.
struct FileFailure {
    int status;
    std::string message;
};

std::variant<DealComparisonInputs, FileFailure> ReadComparisonFile(const std::string& path) {
    const WholeFile file = ReadWholeFile(path == "-" ? "/dev/stdin" : path, kMaxScenarioBytes);
    if (file.error != 0) {
        return FileFailure{1,
                           "cannot read " + FileLabel(path) + ": " + FileErrorReason(file.error)};
    }
    auto scenario = ReadScenario(file.bytes);
    if (const auto* error = std::get_if<ScenarioError>(&scenario)) {
        return FileFailure{2,
                           FileLabel(path) + ": " + EscapedForMessage(ScenarioErrorText(*error))};
    }
    std::optional<DealComparisonInputs>& comparison = std::get<Scenario>(scenario).comparison;
    if (!comparison) {
        return FileFailure{2, FileLabel(path) + ": holds no deal comparison"};
    }
    return std::move(*comparison);
}

} // namespace

std::string_view CompareCommandUsage() {
    return kCompareUsage;
}

ParsedCompareCommand ParseCompareCommand(std::span<const std::string_view> args) {
    CompareRequest request;
    OptionReader reader(args, Operands::Taken);
    while (const std::optional<CommandOption> given = reader.Next()) {
        const std::string_view option = given->name;
        if (given->operand) {
            if (request.file) {
                return UsageError{"'" + EscapedForMessage(option) +
                                  "': only one scenario file is compared (see --help)"};
            }
            request.file = std::string(option);
            continue;
        }
        if (IsHelpOption(option)) {
            return HelpRequest{};
        }
        if (IsOneOf(option, kFlags)) {
            if (auto error = RefuseInlineValue(*given)) {
                return *error;
            }
            (option == "--pennies" ? request.pennies : request.lowerPayment) = true;
            continue;
        }
        if (!IsOneOf(option, kValueOptions) && !IsOutputOption(option)) {
            return UsageError{EscapedForMessage(option) +
                              ": unknown option for compare (see --help)"};
        }
        const std::optional<std::string_view> value = reader.ValueOf(*given);
        if (!value) {
            return *reader.Error();
        }
        if (auto error = ReadOption(option, *value, request)) {
            return *error;
        }
    }
    if (reader.Error()) {
        return *reader.Error();
    }
    if (!request.file && request.deals.empty()) {
        return UsageError{"nothing to compare: give a scenario FILE or --deal (see --help)"};
    }
    return request;
}

std::variant<ComparisonSetup, UsageError>
SetUpComparison(const CompareRequest& request, const std::optional<DealComparisonInputs>& fromFile,
                const std::optional<std::string>& fileName) {
    ComparisonSetup setup;
    setup.file = fileName;
    DealComparisonInputs& in = setup.inputs;
    if (fromFile) {
        in = *fromFile;
        for (std::size_t i = 0; i < in.deals.size(); ++i) {
            setup.deals.push_back({i, {}, {}, {}, {}, {}});
        }
        // Options pick the file's deals by name: a name must pick one.
        if (const std::optional<DealInputError> repeated = FindRepeatedDealName(in.deals)) {
            return Refusal(setup, std::nullopt, ScenarioFieldOf(*repeated), *repeated);
        }
    } else {
        in.amount = DefaultLoanTerms().amount;
        in.years = DefaultLoanTerms().years;
    }

    if (request.amount) {
        in.amount = request.amount->value;
        setup.amount = ArgumentSource{"--amount", request.amount->text};
    }
    if (request.years) {
        in.years = request.years->value;
        setup.years = ArgumentSource{"--years", request.years->text};
    }
    if (request.horizon) {
        in.horizonMonths = request.horizon->value;
        setup.horizon = ArgumentSource{"--horizon", request.horizon->text};
    }
    if (request.currency) {
        in.currency = *request.currency;
    }

    for (const GivenArgument<Deal>& given : request.deals) {
        const ArgumentSource source{"--deal", given.text};
        const std::vector<std::size_t> named = DealsNamed(in, given.value.name);
        if (named.size() > 1) {
            return ArgumentError("--deal", given.text, "names more than one deal of the file");
        }
        if (named.empty()) {
            in.deals.push_back(given.value);
            setup.deals.push_back({std::nullopt, source, {}, {}, {}, {}});
            continue;
        }
        Deal& deal = in.deals[named[0]];
        deal.initialRate = given.value.initialRate;
        deal.initialMonths = given.value.initialMonths;
        deal.reversionRate = given.value.reversionRate;
        deal.productFee = given.value.productFee;
        deal.feeAdded = given.value.feeAdded;
        setup.deals[named[0]].deal = source;
    }
    for (const DealFieldArgument& given : request.dealFields) {
        const std::vector<std::size_t> named = DealsNamed(in, given.dealName);
        if (named.size() != 1) {
            return ArgumentError(given.option, given.text,
                                 named.empty() ? "names no deal" : "names more than one deal");
        }
        Deal& deal = in.deals[named[0]];
        DealSources& sources = setup.deals[named[0]];
        const ArgumentSource source{given.option, given.text};
        switch (given.field) {
        case DealField::OtherFees:
            deal.otherFees = given.numbers.at(0);
            sources.otherFees = source;
            break;
        case DealField::Cashback:
            deal.cashback = given.numbers.at(0);
            sources.cashback = source;
            break;
        case DealField::EarlyRepaymentCharges:
            deal.earlyRepaymentCharges = given.numbers;
            sources.charges = source;
            break;
        case DealField::Allowance:
            deal.overpaymentAllowance = given.numbers.at(0);
            sources.allowance = source;
            break;
        }
    }

    if (request.current) {
        in.current = request.current->value;
        setup.current = ArgumentSource{"--current", request.current->text};
    }
    if (request.afterFix) {
        if (!in.current) {
            return UsageError{"--after-fix: needs --current"};
        }
        in.afterFix = *request.afterFix;
    }

    if (request.then) {
        in.next = request.then->value;
        setup.then = ArgumentSource{"--then", request.then->text};
    }

    PlanExtras& overpayments = in.overpayments;
    if (request.overpay) {
        overpayments.overpayment = request.overpay->value;
        setup.overpay = ArgumentSource{"--overpay", request.overpay->text};
    }
    if ((request.from || request.to) && !request.overpay && overpayments.overpayment == 0.0) {
        return UsageError{std::string(request.from ? "--from" : "--to") + ": needs --overpay"};
    }
    if (request.from) {
        overpayments.overpaymentFrom = request.from->value;
        setup.from = ArgumentSource{"--from", request.from->text};
    }
    if (request.to) {
        overpayments.overpaymentTo = request.to->value;
        setup.to = ArgumentSource{"--to", request.to->text};
    }
    if (!request.lumps.empty()) {
        overpayments.lumpSums.clear();
        for (const GivenArgument<LumpSum>& lump : request.lumps) {
            overpayments.lumpSums.push_back(lump.value);
            setup.lumpTexts.push_back(lump.text);
        }
    }
    if (request.lowerPayment) {
        overpayments.mode = OverpaymentMode::LowerPayment;
    }
    if (request.pennies) {
        overpayments.wholePennies = true;
    }
    return setup;
}

std::variant<std::string, UsageError> BuildRequestedComparison(const ComparisonSetup& setup,
                                                               DocumentFormat format) {
    auto compared = CompareDeals(setup.inputs);
    if (const auto* error = std::get_if<DealInputError>(&compared)) {
        return ComparisonRefusal(setup, *error);
    }
    const DealComparison& comparison = std::get<DealComparison>(compared);
    switch (format) {
    case DocumentFormat::Csv:
        return DealComparisonCsv(comparison);
    case DocumentFormat::Html:
        return DealComparisonHtml(comparison);
    case DocumentFormat::Pdf:
        return PdfOfReport(DealComparisonHtml(comparison), kDealReportTitle);
    case DocumentFormat::Text:
        break;
    }
    return DealComparisonText(comparison);
}

int RunCompareCommand(std::span<const std::string_view> args) {
    const ParsedCompareCommand parsed = ParseCompareCommand(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return RefuseCommandLine(*error);
    }
    if (std::holds_alternative<HelpRequest>(parsed)) {
        return WriteCommandOutput(OutputOptions{}, CompareCommandUsage());
    }
    const CompareRequest& request = std::get<CompareRequest>(parsed);
    std::optional<DealComparisonInputs> fromFile;
    if (request.file) {
        auto read = ReadComparisonFile(*request.file);
        if (const auto* failure = std::get_if<FileFailure>(&read)) {
            std::fprintf(stderr, "quillfen-report: %s\n", failure->message.c_str());
            return failure->status;
        }
        fromFile = std::move(std::get<DealComparisonInputs>(read));
    }
    const auto setup = SetUpComparison(request, fromFile, request.file);
    if (const auto* error = std::get_if<UsageError>(&setup)) {
        return RefuseCommandLine(*error);
    }
    return BuildAndWriteDocument(request.output, "comparison", [&setup, &request] {
        return BuildRequestedComparison(std::get<ComparisonSetup>(setup), request.output.format);
    });
}
