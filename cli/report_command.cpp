#include "cli/report_command.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "calc/pay_periodicity.h"
#include "calc/payment_calculator.h"
#include "report/currency.h"

namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  quillfen-report loan [--amount X] [--years N] [--rate R] [--periodicity NAME]\n"
    "                       [--currency dollar|euro|pound] [--amortization] [--output FILE]\n"
    "  quillfen-report mortgage [--price X] [--down PERCENT] [--years N] [--rate R]\n"
    "                       [--currency dollar|euro|pound] [--amortization] [--output FILE]\n"
    "  quillfen-report --help\n"
    "\n"
    "Writes the HTML payment report to standard output, or to FILE.\n"
    "NAME is one of: Weekly, Bi-weekly, Monthly, Bi-monthly, Quarterly, Semi-annually, Annual.\n"
    "Defaults: loan 250000, 15 years, 8 %, Monthly, dollar;\n"
    "          mortgage 150000, 15 % down, 20 years, 5 %, dollar.\n"
    "Exit status: 0 success, 1 the report could not be written, 2 bad arguments.\n";

bool IsKnownPeriodicity(std::string_view name) {
    for (int i = 0; i < kPayPeriodicityCount; ++i) {
        if (name == PeriodicityName(static_cast<PayPeriodicity>(i))) {
            return true;
        }
    }
    return false;
}

UsageError Error(std::string_view option, std::string_view value, std::string_view problem) {
    std::string message(option);
    message += ": '";
    message += value;
    message += "' ";
    message += problem;
    return {message};
}

} // namespace

std::string_view ReportCommandUsage() { return kUsage; }

std::optional<double> ParseStrictNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ParseStrictInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

ParsedCommand ParseReportCommand(std::span<const std::string_view> args) {
    if (args.empty()) {
        return UsageError{"missing command: loan or mortgage (see --help)"};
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
        return UsageError{std::string(args[0]) + ": unknown command (expected loan or mortgage)"};
    }
    LoanTerms& terms = request.terms;
    const bool isLoan = terms.kind == LoanKind::Loan;
    std::string_view yearsText; // the defaults always fit, so only a given --years is named

    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string_view> inlineValue;
        if (const auto eq = option.find('='); option.starts_with("--") && eq != option.npos) {
            inlineValue = option.substr(eq + 1);
            option = option.substr(0, eq);
        }

        if (option == "--help" || option == "-h") {
            return HelpRequest{};
        }
        if (option == "--amortization") {
            if (inlineValue) {
                return UsageError{"--amortization: takes no value"};
            }
            request.showAmortization = true;
            continue;
        }

        const bool takesValue =
            option == "--years" || option == "--rate" || option == "--currency" ||
            option == "--output" ||
            (isLoan && (option == "--amount" || option == "--periodicity")) ||
            (!isLoan && (option == "--price" || option == "--down"));
        if (!takesValue) {
            return UsageError{std::string(option) + ": unknown option for " +
                              std::string(args[0]) + " (see --help)"};
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return UsageError{std::string(option) + ": missing value"};
        }

        if (option == "--amount" || option == "--price" || option == "--down" ||
            option == "--rate") {
            const std::optional<double> number = ParseStrictNumber(value);
            if (!number) {
                return Error(option, value, "is not a finite number");
            }
            (option == "--down" ? terms.percentDown
             : option == "--rate" ? terms.annualRate
                                  : terms.amount) = *number;
        } else if (option == "--years") {
            const std::optional<long long> years = ParseStrictInteger(value);
            if (!years) {
                return Error(option, value, "is not an integer");
            }
            if (*years < std::numeric_limits<std::int32_t>::min() ||
                *years > std::numeric_limits<std::int32_t>::max()) {
                return Error(option, value, "is out of range");
            }
            terms.years = static_cast<std::int32_t>(*years);
            yearsText = value;
        } else if (option == "--periodicity") {
            if (!IsKnownPeriodicity(value)) {
                return Error(option, value,
                             "is not a periodicity (Weekly, Bi-weekly, Monthly, Bi-monthly, "
                             "Quarterly, Semi-annually, Annual)");
            }
            terms.periodicity = PeriodicityFromName(std::string(value));
        } else if (option == "--currency") {
            if (!IsCurrencyName(value)) {
                return Error(option, value, "is not a currency (dollar, euro, pound)");
            }
            terms.currency = value;
        } else { // --output
            if (value.empty()) {
                return UsageError{"--output: the file name is empty"};
            }
            request.outputPath = std::string(value);
        }
    }

    // The number of payment periods is a 32-bit count.
    if (!PeriodCountFits(terms.years, PeriodsPerYear(terms.periodicity))) {
        return Error("--years", yearsText,
                     "gives more payment periods than fit in 32 bits");
    }
    return request;
}

std::string BuildRequestedReport(const ReportRequest& request) {
    return NewCalculator(request.terms)
        ->BuildReport(CurrencySymbolFromName(request.terms.currency), request.showAmortization);
}
