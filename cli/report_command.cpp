#include "cli/report_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "calc/pay_periodicity.h"
#include "calc/payment_calculator.h"
#include "cli/output_writer.h"
#include "cli/pdf_output.h"
#include "plan/loan_plan.h"
#include "report/currency.h"
#include "report/report_limits.h"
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
    "  quillfen-report --help | --version\n"
    "\n"
    "Writes the payment report to standard output, or to FILE. OUTPUT options:\n";

constexpr std::string_view kUsageTail =
    "\n"
    "NAME is one of: Weekly, Bi-weekly, Monthly, Bi-monthly, Quarterly, Semi-annually, Annual.\n"
    "Defaults: loan 250000, 15 years, 8 %, Monthly, dollar;\n"
    "          mortgage 150000, 15 % down, 20 years, 5 %, dollar.\n"
    "Exit status: 0 success, 1 the report could not be written, 2 bad arguments.\n";

std::string_view WithoutPlusSign(std::string_view text, bool& valid) {
    valid = true;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        valid = !text.empty() && text.front() != '-' && text.front() != '+';
    }
    return text;
}

// strtod in the "C" locale, for the one case from_chars leaves open: a number
// out of range, which is either too large (HUGE_VAL) or rounds to zero.
double ReadOutOfRangeNumber(std::string_view text) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string copy(text);
    return ::strtod_l(copy.c_str(), nullptr, cLocale);
}

UsageError TooLarge(bool schedule) {
    return {ReportTooLargeMessage(schedule)};
}

} // namespace

std::string_view ReportCommandUsage() {
    static const std::string usage =
        std::string(kUsageHead) + std::string(OutputOptionsHelp()) + std::string(kUsageTail);
    return usage;
}

StrictNumber<double> ParseStrictNumber(std::string_view text) {
    bool valid = false;
    text = WithoutPlusSign(text, valid);
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (!valid || text.empty() || end != text.data() + text.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        return NumberError::NotANumber;
    }
    if (ec == std::errc::result_out_of_range) {
        value = ReadOutOfRangeNumber(text);
    }
    if (std::isnan(value)) {
        return NumberError::NotANumber;
    }
    if (std::isinf(value)) {
        return NumberError::OutOfRange;
    }
    return value;
}

StrictNumber<long long> ParseStrictInteger(std::string_view text) {
    bool valid = false;
    text = WithoutPlusSign(text, valid);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!valid || text.empty() || end != text.data() + text.size()) {
        return NumberError::NotANumber;
    }
    if (ec == std::errc::result_out_of_range) {
        return NumberError::OutOfRange;
    }
    if (ec != std::errc()) {
        return NumberError::NotANumber;
    }
    return value;
}

ParsedCommand ParseReportCommand(std::span<const std::string_view> args) {
    if (args.empty()) {
        return UsageError{"missing command: loan, mortgage or plan (see --help)"};
    }
    if (args[0] == "--help" || args[0] == "-h") {
        return HelpRequest{};
    }

    ReportRequest request;
    if (args[0] == "loan") {
        request.terms = DefaultLoanTerms();
    } else if (args[0] == "mortgage") {
        request.terms = DefaultMortgageTerms();
    } else {
        return UsageError{EscapedForMessage(args[0]) +
                          ": unknown command (expected loan, mortgage or plan)"};
    }
    LoanTerms& terms = request.terms;
    const bool isLoan = terms.kind == LoanKind::Loan;
    const std::string command(args[0]);
    std::string_view yearsText; // the defaults always fit, so only a given --years is named
    OptionReader reader(args.subspan(1));
    CommandOption given;
    std::optional<UsageError> readError;
    while (reader.Next(given, readError)) {
        const std::string_view option = given.name;
        if (option == "--help" || option == "-h") {
            return HelpRequest{};
        }
        if (option == "--amortization") {
            if (given.inlineValue) {
                return UsageError{"--amortization: takes no value"};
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
        const std::optional<std::string_view> givenValue = reader.ValueOf(given, readError);
        if (!givenValue) {
            return *readError;
        }
        const std::string_view value = *givenValue;

        if (IsOutputOption(option)) {
            if (auto error = ApplyOutputOption(option, value, request.output)) {
                return *error;
            }
        } else if (option == "--amount" || option == "--price" || option == "--down" ||
                   option == "--rate") {
            const StrictNumber<double> number = ParseStrictNumber(value);
            if (const auto* error = std::get_if<NumberError>(&number)) {
                return ArgumentError(option, value,
                                     *error == NumberError::OutOfRange ? "is out of range"
                                                                       : "is not a number");
            }
            (option == "--down"   ? terms.percentDown
             : option == "--rate" ? terms.annualRate
                                  : terms.amount) = std::get<double>(number);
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
            if (!IsPeriodicityName(value)) {
                return ArgumentError(option, value,
                                     "is not a periodicity (Weekly, Bi-weekly, Monthly, "
                                     "Bi-monthly, Quarterly, Semi-annually, Annual)");
            }
            terms.periodicity = PeriodicityFromName(std::string(value));
        } else { // --currency
            if (!IsCurrencyName(value)) {
                return ArgumentError(option, value, "is not a currency (dollar, euro, pound)");
            }
            terms.currency = value;
        }
    }
    if (readError) {
        return *readError;
    }

    // The pages' own check. A CSV is the whole schedule whatever
    // --amortization says, but no document is laid out for it: only the
    // number of payments bounds it.
    const bool laidOutSchedule =
        request.showAmortization && request.output.format != OutputFormat::Csv;
    switch (CheckReportFits(terms.years, terms.periodicity, laidOutSchedule)) {
    case ReportFit::Fits:
        break;
    case ReportFit::TooManyPayments:
        return ArgumentError("--years", yearsText,
                             "gives more payment periods than fit in 32 bits");
    case ReportFit::TooLarge:
        return TooLarge(laidOutSchedule);
    }
    return request;
}

std::string BuildRequestedReport(const ReportRequest& request) {
    if (request.output.format == OutputFormat::Csv) {
        return ScheduleCsv(ComputeAgreedPlan(request.terms));
    }
    std::string html =
        NewCalculator(request.terms)
            ->BuildReport(CurrencySymbolFromName(request.terms.currency), request.showAmortization);
    if (request.output.format == OutputFormat::Pdf) {
        return PdfOfReport(html, PaymentReportTitle(request.terms.kind));
    }
    return html;
}

int RunReportCommand(std::span<const std::string_view> args) {
    const ParsedCommand command = ParseReportCommand(args);
    if (const auto* error = std::get_if<UsageError>(&command)) {
        return RefuseCommandLine(*error);
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        return WriteCommandOutput(OutputOptions{}, ReportCommandUsage());
    }
    const auto& request = std::get<ReportRequest>(command);
    return BuildAndWriteDocument(request.output, "report", [&request] {
        return std::variant<std::string, UsageError>(BuildRequestedReport(request));
    });
}
