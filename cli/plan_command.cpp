#include "cli/plan_command.h"

#include <cstdio>
#include <limits>

#include "calc/out_of_memory.h"
#include "calc/pay_periodicity.h"
#include "cli/date_arguments.h"
#include "cli/output_writer.h"
#include "cli/pdf_output.h"
#include "cli/strict_number.h"
#include "cli/term_arguments.h"
#include "plan/interest_names.h"
#include "plan/repayment_plan.h"
#include "report/plan_report_html.h"
#include "report/plan_statement.h"
#include "report/plan_summary_text.h"
#include "report/plan_text.h"
#include "report/report_limits.h"
#include "report/report_text.h"
#include "report/schedule_csv.h"

namespace {

constexpr std::string_view kPlanUsage =
    "Usage:\n"
    "  quillfen-report plan [--amount X] [--years N] [--rate R] [--periodicity NAME]\n"
    "                       [--price X] [--down PERCENT]\n"
    "                       [--overpay X [--from PERIOD] [--to PERIOD]]\n"
    "                       [--lump PERIOD:AMOUNT]... [--rate-from PERIOD:RATE]...\n"
    "                       [--interest-only X] [--lower-payment] [--pennies] [--payment X]\n"
    "                       [--rounding nearest|down|up]\n"
    "                       [--allowance PERCENT [--allowance-years N]]\n"
    "                       [--interest monthly|daily|daily-actual|annual-rest]\n"
    "                       [--start YYYY-MM-DD [--allowance-year loan|calendar]]\n"
    "                       [--currency dollar|euro|pound]\n"
    "                       [--format text|csv|html|pdf | --format statement --year N]\n"
    "                       [-o FILE | --output FILE] [--]\n"
    "\n"
    "Works out a repayment plan. --price or --down make the loan a mortgage, paid monthly.\n"
    "Periods count from 1, the first payment. --overpay is paid every period from --from\n"
    "(default 1) to --to (default the last); --lump and --rate-from may be repeated.\n"
    "Overpayments shorten the term unless --lower-payment is given. --pennies rounds the\n"
    "payment up and each interest to the nearest penny; --rounding down|up rounds each\n"
    "interest that way instead (and implies --pennies). --allowance lists the years whose\n"
    "overpayments exceed that percentage of the balance at the start of the year, among\n"
    "the first N years with --allowance-years (the fixed-rate years; default all).\n"
    "--payment pays X every period in place of the level payment, whatever the rate.\n"
    "--start is the day the money is lent: payment k falls k periods after it, and\n"
    "every PERIOD may then be a date, YYYY-MM-DD (the first payment on or after it) or\n"
    "YYYY-MM (the payment in that month). --interest monthly (the default) charges the\n"
    "rate / periods a year on the balance; daily charges each period's interest on its\n"
    "actual days / 365, daily-actual a leap year's days / 366 (both need --start);\n"
    "annual-rest charges each loan year the rate on the balance at its start, in equal\n"
    "parts with its payments. --allowance-year calendar counts the allowance by calendar\n"
    "year. --format statement --year N sets out loan year N (or calendar year N) as a\n"
    "lender's annual statement.\n"
    "text (the default) is a summary, csv the schedule, html a printable plan report,\n"
    "pdf that report on A4 pages.\n"
    "Exit status: 0 success, 1 the plan could not be written, 2 bad arguments.\n";

bool TakesValue(std::string_view option) {
    static constexpr std::string_view kOptions[] = {"--amount",    "--years",
                                                    "--rate",      "--periodicity",
                                                    "--price",     "--down",
                                                    "--overpay",   "--from",
                                                    "--to",        "--lump",
                                                    "--rate-from", "--interest-only",
                                                    "--allowance", "--allowance-years",
                                                    "--currency",  "--payment",
                                                    "--start",     "--interest",
                                                    "--rounding",  "--allowance-year",
                                                    "--year"};
    for (const std::string_view known : kOptions) {
        if (option == known) {
            return true;
        }
    }
    return IsOutputOption(option);
}

// The option that gave an input, and its text as typed (or the default used).
std::pair<std::string, std::string> ArgumentOf(const PlanRequest& request,
                                               const PlanInputError& error) {
    const bool mortgage = request.terms.kind == LoanKind::Mortgage;
    switch (error.input) {
    case PlanInput::Amount:
        return {mortgage ? "--price" : "--amount", request.amountText};
    case PlanInput::PercentDown:
        return {"--down", request.downText};
    case PlanInput::Years:
        return {"--years", request.yearsText};
    case PlanInput::Periodicity:
        return {"--periodicity", request.periodicityText};
    case PlanInput::Rate:
        return {"--rate", request.rateText};
    case PlanInput::Overpayment:
        return {"--overpay", request.overpayText};
    case PlanInput::OverpaymentFrom:
        return {"--from", request.fromText};
    case PlanInput::OverpaymentTo:
        return {"--to", request.toText};
    case PlanInput::LumpSum:
        return {"--lump", error.index < request.lumpTexts.size() ? request.lumpTexts[error.index]
                                                                 : std::string()};
    case PlanInput::RateChange:
        return {"--rate-from", error.index < request.rateChangeTexts.size()
                                   ? request.rateChangeTexts[error.index]
                                   : std::string()};
    case PlanInput::InterestOnly:
        return {"--interest-only", request.interestOnlyText};
    case PlanInput::Allowance:
        return {"--allowance", request.allowanceText};
    case PlanInput::AllowanceYears:
        return {"--allowance-years", request.allowanceYearsText};
    case PlanInput::Payment:
        return {"--payment", request.paymentText};
    case PlanInput::StartDate:
        return {"--start", request.startText};
    case PlanInput::InterestBasis:
        return {"--interest", request.interestText};
    case PlanInput::AllowanceYear:
        return {"--allowance-year", request.allowanceYearText};
    }
    return {};
}

// The inputs a date may give the period of.
enum DatedInput { kFrom, kTo, kLump, kRateChange };

} // namespace

std::string_view PlanCommandUsage() {
    return kPlanUsage;
}

UsageError PlanRefusal(const PlanRequest& request, const PlanInputError& error) {
    const auto [option, text] = ArgumentOf(request, error);
    return UsageError{option + ": '" + EscapedForMessage(text) + "': " + error.problem};
}

ParsedPlanCommand ParsePlanCommand(std::span<const std::string_view> args,
                                   const ExtraPlanOptions* extra) {
    PlanRequest request;
    std::optional<std::string_view> amount, price, down, years, rate, periodicity, currency;
    std::vector<DatedPeriod> dated;
    bool lowerPayment = false;

    OptionReader reader(args);
    while (const std::optional<CommandOption> given = reader.Next()) {
        const std::string_view option = given->name;
        if (IsHelpOption(option)) {
            return HelpRequest{};
        }
        if (option == "--lower-payment" || option == "--pennies") {
            if (auto error = RefuseInlineValue(*given)) {
                return *error;
            }
            (option == "--pennies" ? request.extras.wholePennies : lowerPayment) = true;
            continue;
        }
        if (extra != nullptr && extra->refuse) {
            if (auto error = extra->refuse(option)) {
                return *error;
            }
        }
        const bool extraOption = extra != nullptr && extra->takesValue(option);
        if (!TakesValue(option) && !extraOption) {
            return UsageError{EscapedForMessage(option) + ": unknown option for " +
                              std::string(extra != nullptr ? extra->command : "plan") +
                              " (see --help)"};
        }
        const std::optional<std::string_view> givenValue = reader.ValueOf(*given);
        if (!givenValue) {
            return *reader.Error();
        }
        const std::string_view value = *givenValue;

        if (extraOption) {
            if (auto error = extra->read(option, value)) {
                return *error;
            }
        } else if (option == "--format" && value == "statement") {
            request.statement = true;
            request.output.format = DocumentFormat::Text;
        } else if (option == "--year") {
            const std::optional<std::int32_t> year = ParseStrictInt32(value);
            if (!year) {
                return ArgumentError(option, value, "is not a whole number in range");
            }
            request.statementYear = *year;
            request.statementYearText = value;
        } else if (option == "--start") {
            CalendarDate start;
            if (auto error = ReadStartDateArgument(option, value, start)) {
                return *error;
            }
            request.extras.startDate = start;
            request.startText = value;
        } else if (option == "--interest") {
            const std::optional<InterestBasis> basis = InterestBasisNamed(value);
            if (!basis) {
                return ArgumentError(option, value,
                                     "is not monthly, daily, daily-actual or annual-rest");
            }
            request.extras.interestBasis = *basis;
            request.interestText = value;
        } else if (option == "--rounding") {
            const std::optional<Rounding> rounding = RoundingNamed(value);
            if (!rounding) {
                return ArgumentError(option, value, "is not nearest, down or up");
            }
            request.extras.rounding = *rounding;
            request.extras.wholePennies = true; // a rounding to the penny counts in pennies
        } else if (option == "--allowance-year") {
            if (value != "loan" && value != "calendar") {
                return ArgumentError(option, value, "is not loan or calendar");
            }
            request.extras.allowanceYear =
                value == "calendar" ? AllowanceYear::Calendar : AllowanceYear::Loan;
            request.allowanceYearText = value;
        } else if (IsOutputOption(option)) {
            if (option == "--format") {
                request.statement = false;
            }
            if (auto error = ApplyOutputOption(option, value, request.output, true)) {
                return *error;
            }
        } else if (option == "--amount") {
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
                   option == "--allowance" || option == "--payment") {
            double number = 0.0;
            if (auto error = ReadNumberArgument(option, value, number)) {
                return *error;
            }
            if (option == "--overpay") {
                request.extras.overpayment = number;
                request.overpayText = value;
            } else if (option == "--payment") {
                request.extras.regularPayment = number;
                request.paymentText = value;
            } else if (option == "--interest-only") {
                request.extras.interestOnly = number;
                request.interestOnlyText = value;
            } else {
                request.extras.allowancePercent = number;
                request.allowanceText = value;
            }
        } else if (option == "--allowance-years") {
            const std::optional<std::int32_t> count = ParseStrictInt32(value);
            if (!count) {
                return ArgumentError(option, value, "is not a whole number of years in range");
            }
            request.extras.allowanceYears = *count;
            request.allowanceYearsText = value;
        } else if (option == "--from" || option == "--to") {
            std::int32_t period = 0;
            if (auto date = ReadDateShapedArgument(option, value, value)) {
                if (auto* error = std::get_if<UsageError>(&*date)) {
                    return *error;
                }
                dated.push_back({std::string(option), std::string(value), std::get<DateText>(*date),
                                 option == "--from" ? kFrom : kTo, 0});
            } else if (auto error = ReadPeriodArgument(option, value, "a period number", period)) {
                return *error;
            }
            if (option == "--from") {
                request.extras.overpaymentFrom = period;
                request.fromText = value;
            } else {
                request.extras.overpaymentTo = period;
                request.toText = value;
            }
        } else if (option == "--lump" || option == "--rate-from") {
            const bool lump = option == "--lump";
            std::pair<std::int32_t, double> pair;
            const std::string_view shape = lump ? "PERIOD:AMOUNT" : "PERIOD:RATE";
            const std::size_t colon = value.find(':');
            auto date = ReadDateShapedArgument(option, value, value.substr(0, colon));
            if (date && std::holds_alternative<UsageError>(*date)) {
                return std::get<UsageError>(*date);
            }
            if (date) {
                // A date in place of the period: the number after it is read as with a period.
                const StrictNumber<double> number =
                    colon == std::string_view::npos ? StrictNumber<double>(NumberError::NotANumber)
                                                    : ParseStrictNumber(value.substr(colon + 1));
                if (const auto* error = std::get_if<NumberError>(&number)) {
                    return ArgumentError(option, value,
                                         *error == NumberError::OutOfRange
                                             ? std::string(NumberProblem(*error))
                                             : "is not " + std::string(shape));
                }
                pair = {0, std::get<double>(number)};
            } else if (auto error = ReadPeriodPairArgument(option, value, shape, pair)) {
                return *error;
            }
            if (date) {
                const std::size_t index =
                    lump ? request.extras.lumpSums.size() : request.extras.rateChanges.size();
                dated.push_back({std::string(option), std::string(value), std::get<DateText>(*date),
                                 lump ? kLump : kRateChange, index});
            }
            if (lump) {
                request.extras.lumpSums.push_back({pair.first, pair.second});
                request.lumpTexts.emplace_back(value);
            } else {
                request.extras.rateChanges.push_back({pair.first, pair.second});
                request.rateChangeTexts.emplace_back(value);
            }
        }
    }
    if (reader.Error()) {
        return *reader.Error();
    }

    const bool mortgage = price || down;
    if (mortgage && amount) {
        return UsageError{std::string(price ? "--price" : "--down") +
                          ": a mortgage states its price, not --amount"};
    }
    if (mortgage && periodicity) {
        return UsageError{"--periodicity: a mortgage (--price, --down) is paid monthly"};
    }
    if (request.allowanceText.empty() && !request.allowanceYearsText.empty()) {
        return UsageError{"--allowance-years: needs --allowance"};
    }
    const bool overpaymentFound = extra != nullptr && extra->overpaymentFound;
    if (request.overpayText.empty() && !overpaymentFound &&
        (!request.fromText.empty() || !request.toText.empty())) {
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
        if (auto error = ReadNumberArgument(number.option, *number.text, number.target)) {
            return *error;
        }
        number.shown = *number.text;
    }
    if (years) {
        const std::optional<std::int32_t> value = ParseStrictInt32(*years);
        if (!value) {
            return ArgumentError("--years", *years, "is not a whole number of years in range");
        }
        terms.years = *value;
        request.yearsText = *years;
    }
    if (periodicity) {
        if (auto error =
                ReadPeriodicityArgument("--periodicity", *periodicity, terms.periodicity)) {
            return *error;
        }
        request.periodicityText = *periodicity;
    }
    if (currency) {
        if (auto error = ReadCurrencyArgument("--currency", *currency, terms.currency)) {
            return *error;
        }
    }
    request.extras.mode =
        lowerPayment ? OverpaymentMode::LowerPayment : OverpaymentMode::ShortenTerm;

    if (auto error =
            ResolveDatedPeriods(dated, request.extras.startDate, terms.periodicity, terms.years,
                                [&request](const DatedPeriod& one, std::int32_t period) {
                                    PlanExtras& extras = request.extras;
                                    switch (one.input) {
                                    case kFrom:
                                        extras.overpaymentFrom = period;
                                        break;
                                    case kTo:
                                        extras.overpaymentTo = period;
                                        break;
                                    case kLump:
                                        extras.lumpSums[one.index].period = period;
                                        break;
                                    case kRateChange:
                                        extras.rateChanges[one.index].period = period;
                                        break;
                                    }
                                })) {
        return *error;
    }
    if (request.statement && !request.statementYear) {
        return UsageError{"--format statement: needs --year N, the year of the statement"};
    }
    if (!request.statement && request.statementYear) {
        return UsageError{"--year: needs --format statement"};
    }
    return request;
}

std::optional<UsageError> PrintablePlanProblem(const LoanTerms& terms, DocumentFormat format,
                                               std::string_view yearsText) {
    // The printable report holds a row for each period and each year; the
    // reports' limit on rows shown applies to it.
    if ((format == DocumentFormat::Html || format == DocumentFormat::Pdf) &&
        ScheduleRowCount(terms.years, terms.periodicity) > kMaxShownScheduleRows) {
        return ArgumentError("--years", yearsText,
                             "gives a schedule too long for a printable plan (more than " +
                                 FormatCount(kMaxShownScheduleRows) + " rows); use --format csv");
    }
    return std::nullopt;
}

std::string PlanDocument(const RepaymentPlan& plan, DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Csv:
        return ScheduleCsv(plan.plan);
    case DocumentFormat::Html:
        return PlanReportHtml(plan);
    case DocumentFormat::Pdf:
        return PdfOfReport(PlanReportHtml(plan), kPlanReportTitle);
    case DocumentFormat::Text:
        break;
    }
    return PlanSummaryText(plan);
}

std::variant<std::string, UsageError> BuildRequestedPlan(const PlanRequest& request) {
    if (std::optional<PlanInputError> error = ValidatePlan(request.terms, request.extras)) {
        return PlanRefusal(request, *error);
    }
    const DocumentFormat format = request.output.format;
    if (auto problem = PrintablePlanProblem(request.terms, format, request.yearsText)) {
        return *problem;
    }

    auto outcome = ComputeRepaymentPlan(request.terms, request.extras);
    if (const auto* error = std::get_if<PlanInputError>(&outcome)) {
        return PlanRefusal(request, *error);
    }
    const RepaymentPlan& plan = std::get<RepaymentPlan>(outcome);
    if (request.statement) {
        auto statement = PlanStatementText(plan, *request.statementYear);
        if (const auto* error = std::get_if<StatementYearError>(&statement)) {
            return ArgumentError("--year", request.statementYearText, error->problem);
        }
        return std::get<std::string>(std::move(statement));
    }
    return PlanDocument(plan, format);
}

namespace {

// The schedule CSV of a plan, written as it is made: a plan of millions of
// periods is held once, as rows, never also as one string of its text.
int StreamPlanCsv(const PlanRequest& request) {
    if (const auto error = CheckOutputTarget(request.output)) {
        return RefuseCommandLine(*error);
    }
    std::optional<std::variant<RepaymentPlan, PlanInputError>> outcome;
    if (!RunWithinMemory([&] { outcome = ComputeRepaymentPlan(request.terms, request.extras); })) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a plan this long\n");
        return 1;
    }
    if (const auto* error = std::get_if<PlanInputError>(&*outcome)) {
        return RefuseCommandLine(PlanRefusal(request, *error));
    }
    const RepaymentPlan& plan = std::get<RepaymentPlan>(*outcome);
    return StreamCommandOutput(request.output, "plan", [&plan](const ByteWriter& write) {
        WriteScheduleCsv(plan.plan, write);
    });
}

} // namespace

int RunPlanCommand(std::span<const std::string_view> args) {
    const ParsedPlanCommand parsed = ParsePlanCommand(args);
    if (const auto* request = std::get_if<PlanRequest>(&parsed);
        request != nullptr && request->output.format == DocumentFormat::Csv &&
        !request->statement) {
        return StreamPlanCsv(*request);
    }
    return RunParsedCommand(parsed, PlanCommandUsage(), "plan", BuildRequestedPlan);
}
