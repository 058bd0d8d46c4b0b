#include "cli/payment_report_command.h"

#include <limits>

#include "calc/finite_figures.h"
#include "calc/pay_periodicity.h"
#include "cli/output_writer.h"
#include "cli/pdf_output.h"
#include "cli/strict_number.h"
#include "cli/term_arguments.h"
#include "plan/loan_length.h"
#include "report/agreed_plan.h"
#include "report/currency.h"
#include "report/payment_calculators.h"
#include "report/report_limits.h"
#include "report/report_text.h"
#include "report/report_title.h"
#include "report/schedule_csv.h"

namespace {

constexpr std::string_view kUsageHead =
    "Usage:\n"
    "  quillfen-report loan [--amount X] [--years N] [--rate R] [--periodicity NAME]\n"
    "                       [--currency dollar|euro|pound] [--amortization] [OUTPUT]\n"
    "  quillfen-report mortgage [--price X] [--down PERCENT] [--years N] [--rate R]\n"
    "                       [--currency dollar|euro|pound] [--amortization] [OUTPUT]\n"
    "  quillfen-report plan ... (a repayment plan: see quillfen-report plan --help)\n"
    "  quillfen-report compare ... (mortgage deals compared: see quillfen-report compare --help)\n"
    "  quillfen-report solve ... (a plan solved for one figure: see quillfen-report solve --help)\n"
    "  quillfen-report --help | --version\n"
    "\n"
    "Writes the payment report to standard output, or to FILE. OUTPUT options:\n";

constexpr std::string_view kUsageTail =
    "\n"
    "NAME is one of: Weekly, Bi-weekly, Monthly, Bi-monthly, Quarterly, Semi-annually, Annual.\n"
    "Defaults: loan 250000, 15 years, 8 %, Monthly, dollar;\n"
    "          mortgage 150000, 15 % down, 20 years, 5 %, dollar.\n"
    "Exit status: 0 success, 1 the report could not be written, 2 bad arguments.\n";

UsageError TooLarge(bool schedule) {
    return {ReportTooLargeMessage(schedule)};
}

} // namespace

std::string_view ReportCommandUsage() {
    static const std::string usage =
        std::string(kUsageHead) + std::string(OutputOptionsHelp()) + std::string(kUsageTail);
    return usage;
}

ParsedCommand ParseReportCommand(std::span<const std::string_view> args) {
    if (args.empty()) {
        return UsageError{"missing command: loan, mortgage, plan, compare or solve (see --help)"};
    }
    if (IsHelpOption(args[0])) {
        return HelpRequest{};
    }

    ReportRequest request;
    if (args[0] == "loan") {
        request.terms = DefaultLoanTerms();
    } else if (args[0] == "mortgage") {
        request.terms = DefaultMortgageTerms();
    } else {
        return UsageError{EscapedForMessage(args[0]) +
                          ": unknown command (expected loan, mortgage, plan, compare or solve)"};
    }
    LoanTerms& terms = request.terms;
    const bool isLoan = terms.kind == LoanKind::Loan;
    const std::string command(args[0]);
    std::string_view yearsText; // the defaults always fit, so only a given --years is named
    // The amount (price) and rate as given, or the defaults.
    std::string amountText = FormatRate(terms.amount);
    std::string rateText = FormatRate(terms.annualRate);
    std::string downText = FormatRate(terms.percentDown);
    OptionReader reader(args.subspan(1));
    while (const std::optional<CommandOption> given = reader.Next()) {
        const std::string_view option = given->name;
        if (IsHelpOption(option)) {
            return HelpRequest{};
        }
        if (option == "--amortization") {
            if (auto error = RefuseInlineValue(*given)) {
                return *error;
            }
            request.showAmortization = true;
            continue;
        }

        const bool takesValue = option == "--years" || option == "--rate" ||
                                option == "--currency" || IsOutputOption(option) ||
                                (isLoan && (option == "--amount" || option == "--periodicity")) ||
                                (!isLoan && (option == "--price" || option == "--down"));
        if (!takesValue) {
            return UsageError{EscapedForMessage(option) + ": unknown option for " + command +
                              " (see --help)"};
        }
        const std::optional<std::string_view> givenValue = reader.ValueOf(*given);
        if (!givenValue) {
            return *reader.Error();
        }
        const std::string_view value = *givenValue;

        if (IsOutputOption(option)) {
            if (auto error = ApplyOutputOption(option, value, request.output)) {
                return *error;
            }
        } else if (option == "--amount" || option == "--price" || option == "--down" ||
                   option == "--rate") {
            double& target = option == "--down"   ? terms.percentDown
                             : option == "--rate" ? terms.annualRate
                                                  : terms.amount;
            if (auto error = ReadNumberArgument(option, value, target)) {
                return *error;
            }
            if (option == "--rate") {
                rateText = value;
            } else if (option == "--down") {
                downText = value;
            } else {
                amountText = value;
            }
        } else if (option == "--years") {
            const StrictNumber<long long> years = ParseStrictInteger(value);
            if (const auto* error = std::get_if<NumberError>(&years)) {
                return ArgumentError(option, value,
                                     *error == NumberError::OutOfRange ? "is out of range"
                                                                       : "is not an integer");
            }
            const long long count = std::get<long long>(years);
            if (count < std::numeric_limits<std::int32_t>::min() ||
                count > std::numeric_limits<std::int32_t>::max()) {
                return ArgumentError(option, value, "is out of range");
            }
            terms.years = static_cast<std::int32_t>(count);
            yearsText = value;
        } else if (option == "--periodicity") {
            if (auto error = ReadPeriodicityArgument(option, value, terms.periodicity)) {
                return *error;
            }
        } else { // --currency
            if (auto error = ReadCurrencyArgument(option, value, terms.currency)) {
                return *error;
            }
        }
    }
    if (reader.Error()) {
        return *reader.Error();
    }

    // The pages' own check, the shortest length included. A CSV is the whole
    // schedule whatever --amortization says, but no document is laid out for
    // it: only the number of payments bounds it.
    const bool laidOutSchedule =
        request.showAmortization && request.output.format != DocumentFormat::Csv;
    switch (CheckReportFits(terms.years, terms.periodicity, laidOutSchedule)) {
    case ReportFit::Fits:
        break;
    case ReportFit::TooManyPayments:
        return ArgumentError("--years", yearsText,
                             "gives more payment periods than fit in 32 bits");
    case ReportFit::TooLarge:
        return TooLarge(laidOutSchedule);
    case ReportFit::TooShort:
        return ArgumentError("--years", yearsText, kLengthTooShortProblem);
    }
    switch (FindOverflowingInput(terms)) {
    case OverflowingInput::None:
        break;
    case OverflowingInput::Amount:
        return ArgumentError(isLoan ? "--amount" : "--price", amountText,
                             "is " + std::string(kFiguresOverflowProblem));
    case OverflowingInput::PercentDown:
        return ArgumentError("--down", downText, "is " + std::string(kFiguresOverflowProblem));
    case OverflowingInput::Rate:
        return ArgumentError("--rate", rateText, "is " + std::string(kFiguresOverflowProblem));
    }
    return request;
}

std::string BuildRequestedReport(const ReportRequest& request) {
    if (request.output.format == DocumentFormat::Csv) {
        return ScheduleCsv(ComputeAgreedPlan(request.terms));
    }
    std::string html =
        NewCalculator(request.terms)
            ->BuildReport(CurrencySymbolFromName(request.terms.currency), request.showAmortization);
    if (request.output.format == DocumentFormat::Pdf) {
        return PdfOfReport(html, PaymentReportTitle(request.terms.kind));
    }
    return html;
}

int RunReportCommand(std::span<const std::string_view> args) {
    const ParsedCommand parsed = ParseReportCommand(args);
    if (const auto* request = std::get_if<ReportRequest>(&parsed);
        request != nullptr && request->output.format == DocumentFormat::Csv) {
        // The schedule is written row by row as it is worked out, never held.
        const LoanTerms& terms = request->terms;
        return StreamCommandOutput(request->output, "report", [&terms](const ByteWriter& write) {
            ScheduleCsvWriter csv(terms.periodicity, std::nullopt, write);
            WalkAgreedPlan(terms, [&csv](const PlanRow& row) {
                if (csv.Ok()) {
                    csv.Add(row);
                }
            });
            csv.Finish();
        });
    }
    return RunParsedCommand(parsed, ReportCommandUsage(), "report", BuildRequestedReport);
}
