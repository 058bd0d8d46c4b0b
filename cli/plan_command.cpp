#include "cli/plan_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "calc/pay_periodicity.h"
#include "cli/atomic_file.h"
#include "plan/repayment_plan.h"
#include "report/plan_report_html.h"
#include "report/plan_text.h"
#include "report/plan_summary_text.h"
#include "report/report_limits.h"
#include "report/report_text.h"
#include "report/schedule_csv.h"

namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  quillfen-report plan [--amount X] [--years N] [--rate R] [--periodicity NAME]\n"
    "                       [--price X] [--down PERCENT]\n"
    "                       [--overpay X [--from PERIOD] [--to PERIOD]]\n"
    "                       [--lump PERIOD:AMOUNT]... [--rate-from PERIOD:RATE]...\n"
    "                       [--interest-only X] [--lower-payment] [--pennies]\n"
    "                       [--allowance PERCENT] [--currency dollar|euro|pound]\n"
    "                       [--format text|csv|html] [-o FILE | --output FILE]\n"
    "\n"
    "Works out a repayment plan. --price or --down make the loan a mortgage, paid monthly.\n"
    "Periods count from 1, the first payment. --overpay is paid every period from --from\n"
    "(default 1) to --to (default the last); --lump and --rate-from may be repeated.\n"
    "Overpayments shorten the term unless --lower-payment is given. --pennies rounds the\n"
    "payment up and each interest to the nearest penny. --allowance lists the years whose\n"
    "overpayments exceed that percentage of the balance at the start of the year.\n"
    "text (the default) is a summary, csv the schedule, html a printable plan report.\n"
    "Exit status: 0 success, 1 the plan could not be written, 2 bad arguments.\n";

// The argument as typed, with control characters shown as \xHH so that an
// error stays on one line and nothing reaches the terminal raw.
std::string Shown(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

UsageError Error(std::string_view option, std::string_view value, std::string_view problem) {
    return {std::string(option) + ": '" + Shown(value) + "' " + std::string(problem)};
}

std::optional<std::int32_t> ParsePeriod(std::string_view text) {
    const std::optional<long long> value = ParseStrictInteger(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

// "PERIOD:NUMBER", as --lump and --rate-from take it.
std::optional<std::pair<std::int32_t, double>> ParsePeriodPair(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> period = ParsePeriod(text.substr(0, colon));
    const std::optional<double> number = ParseStrictNumber(text.substr(colon + 1));
    if (!period || !number) {
        return std::nullopt;
    }
    return std::make_pair(*period, *number);
}

bool IsKnownPeriodicity(std::string_view name) {
    for (int i = 0; i < kPayPeriodicityCount; ++i) {
        if (name == PeriodicityName(static_cast<PayPeriodicity>(i))) {
            return true;
        }
    }
    return false;
}

bool TakesValue(std::string_view option) {
    static constexpr std::string_view kOptions[] = {
        "--amount", "--years",     "--rate",          "--periodicity", "--price",
        "--down",   "--overpay",   "--from",          "--to",          "--lump",
        "--rate-from", "--interest-only", "--allowance", "--currency", "--format",
        "--output", "-o"};
    for (const std::string_view known : kOptions) {
        if (option == known) {
            return true;
        }
    }
    return false;
}

// The option that gave an input, and its text as typed (or the default used).
std::pair<std::string, std::string> ArgumentOf(const PlanRequest& request,
                                               const PlanInputError& error) {
    const bool mortgage = request.terms.kind == LoanKind::Mortgage;
    switch (error.input) {
    case PlanInput::Amount: return {mortgage ? "--price" : "--amount", request.amountText};
    case PlanInput::PercentDown: return {"--down", request.downText};
    case PlanInput::Years: return {"--years", request.yearsText};
    case PlanInput::Periodicity: return {"--periodicity", request.periodicityText};
    case PlanInput::Rate: return {"--rate", request.rateText};
    case PlanInput::Overpayment: return {"--overpay", request.overpayText};
    case PlanInput::OverpaymentFrom: return {"--from", request.fromText};
    case PlanInput::OverpaymentTo: return {"--to", request.toText};
    case PlanInput::LumpSum:
        return {"--lump", error.index < request.lumpTexts.size() ? request.lumpTexts[error.index]
                                                                  : std::string()};
    case PlanInput::RateChange:
        return {"--rate-from", error.index < request.rateChangeTexts.size()
                                   ? request.rateChangeTexts[error.index]
                                   : std::string()};
    case PlanInput::InterestOnly: return {"--interest-only", request.interestOnlyText};
    case PlanInput::Allowance: return {"--allowance", request.allowanceText};
    }
    return {};
}

int WriteToStandardOutput(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quillfen-report: cannot write the plan: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

std::string_view PlanCommandUsage() { return kUsage; }

ParsedPlanCommand ParsePlanCommand(std::span<const std::string_view> args) {
    PlanRequest request;
    std::optional<std::string_view> amount, price, down, years, rate, periodicity, currency;
    bool lowerPayment = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string_view> inlineValue;
        if (const auto eq = option.find('='); option.starts_with("--") && eq != option.npos) {
            inlineValue = option.substr(eq + 1);
            option = option.substr(0, eq);
        }

        if (option == "--help" || option == "-h") {
            return HelpRequest{};
        }
        if (option == "--lower-payment" || option == "--pennies") {
            if (inlineValue) {
                return UsageError{std::string(option) + ": takes no value"};
            }
            (option == "--pennies" ? request.extras.wholePennies : lowerPayment) = true;
            continue;
        }
        if (!TakesValue(option)) {
            return UsageError{Shown(option) + ": unknown option for plan (see --help)"};
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return UsageError{std::string(option) + ": missing value"};
        }

        if (option == "--amount") {
            amount = value;
        } else if (option == "--price") {
            price = value;
        } else if (option == "--down") {
            down = value;
        } else if (option == "--years") {
            years = value;
        } else if (option == "--rate") {
            rate = value;
        } else if (option == "--periodicity") {
            periodicity = value;
        } else if (option == "--currency") {
            currency = value;
        } else if (option == "--overpay" || option == "--interest-only" ||
                   option == "--allowance") {
            const std::optional<double> number = ParseStrictNumber(value);
            if (!number) {
                return Error(option, value, "is not a finite number");
            }
            if (option == "--overpay") {
                request.extras.overpayment = *number;
                request.overpayText = value;
            } else if (option == "--interest-only") {
                request.extras.interestOnly = *number;
                request.interestOnlyText = value;
            } else {
                request.extras.allowancePercent = *number;
                request.allowanceText = value;
            }
        } else if (option == "--from" || option == "--to") {
            const std::optional<std::int32_t> period = ParsePeriod(value);
            if (!period) {
                return Error(option, value, "is not a period number");
            }
            if (option == "--from") {
                request.extras.overpaymentFrom = *period;
                request.fromText = value;
            } else {
                request.extras.overpaymentTo = *period;
                request.toText = value;
            }
        } else if (option == "--lump" || option == "--rate-from") {
            const auto pair = ParsePeriodPair(value);
            const bool lump = option == "--lump";
            if (!pair) {
                return Error(option, value, lump ? "is not PERIOD:AMOUNT" : "is not PERIOD:RATE");
            }
            if (lump) {
                request.extras.lumpSums.push_back({pair->first, pair->second});
                request.lumpTexts.emplace_back(value);
            } else {
                request.extras.rateChanges.push_back({pair->first, pair->second});
                request.rateChangeTexts.emplace_back(value);
            }
        } else if (option == "--format") {
            if (value == "text") {
                request.format = PlanFormat::Text;
            } else if (value == "csv") {
                request.format = PlanFormat::Csv;
            } else if (value == "html") {
                request.format = PlanFormat::Html;
            } else if (value == "pdf") {
                request.format = PlanFormat::Pdf;
            } else {
                return Error(option, value, "is not a format (text, csv, html, pdf)");
            }
        } else { // --output, -o
            if (value.empty()) {
                return UsageError{std::string(option) + ": the file name is empty"};
            }
            request.outputPath = std::string(value);
        }
    }

    const bool mortgage = price || down;
    if (mortgage && amount) {
        return UsageError{std::string(price ? "--price" : "--down") +
                          ": a mortgage states its price, not --amount"};
    }
    if (mortgage && periodicity) {
        return UsageError{"--periodicity: a mortgage (--price, --down) is paid monthly"};
    }
    if (request.overpayText.empty() && (!request.fromText.empty() || !request.toText.empty())) {
        return UsageError{std::string(request.fromText.empty() ? "--to" : "--from") +
                          ": needs --overpay"};
    }

    LoanTerms& terms = request.terms;
    terms = mortgage ? DefaultMortgageTerms() : DefaultLoanTerms();
    request.amountText = FormatRate(terms.amount);
    request.downText = FormatRate(terms.percentDown);
    request.yearsText = FormatInt(terms.years);
    request.rateText = FormatRate(terms.annualRate);
    request.periodicityText = PeriodicityName(terms.periodicity);

    struct NumberOption {
        std::string_view option;
        std::optional<std::string_view> text;
        double& target;
        std::string& shown;
    };
    NumberOption numbers[] = {{"--amount", amount, terms.amount, request.amountText},
                              {"--price", price, terms.amount, request.amountText},
                              {"--down", down, terms.percentDown, request.downText},
                              {"--rate", rate, terms.annualRate, request.rateText}};
    for (NumberOption& number : numbers) {
        if (!number.text) {
            continue;
        }
        const std::optional<double> value = ParseStrictNumber(*number.text);
        if (!value) {
            return Error(number.option, *number.text, "is not a finite number");
        }
        number.target = *value;
        number.shown = *number.text;
    }
    if (years) {
        const std::optional<std::int32_t> value = ParsePeriod(*years);
        if (!value) {
            return Error("--years", *years, "is not a whole number of years in range");
        }
        terms.years = *value;
        request.yearsText = *years;
    }
    if (periodicity) {
        if (!IsKnownPeriodicity(*periodicity)) {
            return Error("--periodicity", *periodicity,
                         "is not a periodicity (Weekly, Bi-weekly, Monthly, Bi-monthly, "
                         "Quarterly, Semi-annually, Annual)");
        }
        terms.periodicity = PeriodicityFromName(std::string(*periodicity));
        request.periodicityText = *periodicity;
    }
    if (currency) {
        if (!IsCurrencyName(*currency)) {
            return Error("--currency", *currency, "is not a currency (dollar, euro, pound)");
        }
        terms.currency = *currency;
    }
    request.extras.mode = lowerPayment ? OverpaymentMode::LowerPayment : OverpaymentMode::ShortenTerm;
    return request;
}

std::variant<std::string, UsageError> BuildRequestedPlan(const PlanRequest& request) {
    if (std::optional<PlanInputError> error = ValidatePlan(request.terms, request.extras)) {
        const auto [option, text] = ArgumentOf(request, *error);
        return UsageError{option + ": '" + Shown(text) + "': " + error->problem};
    }
    // The printable report holds a row for each period and each year; the
    // reports' limit on rows shown applies to it.
    if ((request.format == PlanFormat::Html || request.format == PlanFormat::Pdf) &&
        ScheduleRowCount(request.terms.years, request.terms.periodicity) > kMaxShownScheduleRows) {
        return Error("--years", request.yearsText,
                     "gives a schedule too long for a printable plan (more than " +
                         FormatCount(kMaxShownScheduleRows) + " rows); use --format csv");
    }

    auto outcome = ComputeRepaymentPlan(request.terms, request.extras);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        const auto [option, text] = ArgumentOf(request, *error);
        return UsageError{option + ": '" + Shown(text) + "': " + error->problem};
    }
    const RepaymentPlan& plan = std::get<RepaymentPlan>(outcome);
    switch (request.format) {
    case PlanFormat::Csv: return ScheduleCsv(plan.plan);
    case PlanFormat::Html: return PlanReportHtml(plan);
    case PlanFormat::Pdf:
        // PDF: PlanReportHtml(plan) printed through the paged layout, once the
        // command line links it.
        return UsageError{"--format: 'pdf' is not available for plans yet; "
                          "write --format html and print it"};
    case PlanFormat::Text: break;
    }
    return PlanSummaryText(plan);
}

int RunPlanCommand(std::span<const std::string_view> args) {
    const ParsedPlanCommand command = ParsePlanCommand(args);
    if (const auto* error = std::get_if<UsageError>(&command)) {
        std::fprintf(stderr, "quillfen-report: %s\n", error->message.c_str());
        return 2;
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        return WriteToStandardOutput(PlanCommandUsage());
    }

    const auto& request = std::get<PlanRequest>(command);
    std::variant<std::string, UsageError> output;
    try {
        output = BuildRequestedPlan(request);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a plan this long\n");
        return 1;
    } catch (const std::length_error&) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a plan this long\n");
        return 1;
    }
    if (const auto* error = std::get_if<UsageError>(&output)) {
        std::fprintf(stderr, "quillfen-report: %s\n", error->message.c_str());
        return 2;
    }

    const std::string& bytes = std::get<std::string>(output);
    if (!request.outputPath) {
        return WriteToStandardOutput(bytes);
    }
    std::string reason;
    if (!WriteFileAtomically(*request.outputPath, bytes, reason)) {
        std::fprintf(stderr, "quillfen-report: cannot write %s: %s\n",
                     Shown(*request.outputPath).c_str(), reason.c_str());
        return 1;
    }
    return 0;
}
