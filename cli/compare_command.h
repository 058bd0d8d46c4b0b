#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/output_options.h"
#include "plan/deal.h"

// `quillfen-report compare`: mortgage deals compared, from a scenario file,
// from options, or from a file with options over it.

// An option's value as read, with its text as typed for refusals.
template <typename T> struct GivenArgument {
    T value;
    std::string text;
};

// The options that set one field of the deal of a name.
enum class DealField { OtherFees, Cashback, EarlyRepaymentCharges, Allowance };

struct DealFieldArgument {
    DealField field;
    std::string option; // "--cashback"
    std::string text;   // "2-year fix:500"
    std::string dealName;
    std::vector<double> numbers;
};

// What `quillfen-report compare` was asked for. Absent values are the file's,
// or the defaults where there is no file: the loan page's amount and years,
// and a comparison's own defaults for the rest.
struct CompareRequest {
    std::optional<std::string> file; // "-" is standard input
    std::optional<GivenArgument<double>> amount;
    std::optional<GivenArgument<std::int32_t>> years, horizon;
    std::optional<std::string> currency;
    std::vector<GivenArgument<Deal>> deals; // each named differently
    std::vector<DealFieldArgument> dealFields;
    std::optional<GivenArgument<CurrentDeal>> current;
    std::optional<AfterCurrentFix> afterFix;
    std::optional<GivenArgument<NextDeal>> then;
    std::optional<GivenArgument<double>> overpay;
    std::optional<GivenArgument<std::int32_t>> from, to;
    std::vector<GivenArgument<LumpSum>> lumps;
    bool lowerPayment = false;
    bool pennies = false;
    OutputOptions output{DocumentFormat::Text, std::nullopt};
};

using ParsedCompareCommand = std::variant<CompareRequest, HelpRequest, UsageError>;

// Reads the arguments after "compare".
ParsedCompareCommand ParseCompareCommand(std::span<const std::string_view> args);

// The option that gave an input, and its text as typed.
struct ArgumentSource {
    std::string option;
    std::string text;
};

// Where a deal's inputs came from: its place in the file, --deal, and the
// options that set one of its fields.
struct DealSources {
    std::optional<std::size_t> fileIndex;
    std::optional<ArgumentSource> deal, otherFees, cashback, charges, allowance;
};

// The inputs to compare, and where each came from, so that a refusal of the
// comparison names the option as typed or the file's field.
struct ComparisonSetup {
    DealComparisonInputs inputs;
    std::optional<std::string> file; // as the messages name it
    std::optional<ArgumentSource> amount, years, horizon, current, then, overpay, from, to;
    std::vector<std::string> lumpTexts; // when --lump replaced the file's lump sums
    std::vector<DealSources> deals;     // one for each of inputs.deals
};

// The file's comparison (fileName as messages name it) with the request's
// options over it: values replace the file's; --deal sets the figures it
// gives of the file's deal of that name, or adds a deal after the file's; the
// deal field options set a field of the deal of that name; --lump replaces
// the file's lump sums. A name that is no deal's, or more than one's, is
// refused.
std::variant<ComparisonSetup, UsageError>
SetUpComparison(const CompareRequest& request, const std::optional<DealComparisonInputs>& fromFile,
                const std::optional<std::string>& fileName);

// The document in format (text, CSV, HTML or PDF; an empty PDF could not be
// made), or the comparison's refusal as a one-line usage error naming the
// option as typed or the file's field.
std::variant<std::string, UsageError> BuildRequestedComparison(const ComparisonSetup& setup,
                                                               DocumentFormat format);

std::string_view CompareCommandUsage();

// Reads the arguments and the scenario file, compares and writes; returns the
// exit status: 0 done; 1 the file could not be read or the output written
// (one line naming the file and the reason); 2 bad arguments or a bad file
// (one line naming the argument, or the file with the line and column of the
// fault; nothing written).
int RunCompareCommand(std::span<const std::string_view> args);
