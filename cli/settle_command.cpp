#include "cli/settle_command.h"

#include "cli/date_arguments.h"
#include "cli/output_writer.h"
#include "cli/strict_number.h"
#include "cli/term_arguments.h"
#include "report/settlement_text.h"

namespace {

constexpr std::string_view kSettleUsage =
    "Usage:\n"
    "  quillfen-report settle --amount X --instalments N (--instalment X | --rate R)\n"
    "                         --start DATE [--first DATE] [--periodicity NAME]\n"
    "                         [--fee AMOUNT[,added]] [--balloon X] [--hire-purchase]\n"
    "                         (--request DATE | --on DATE | --after K)\n"
    "                         [--deferment month|30-days|none]\n"
    "                         [--pay AMOUNT [--keep payment|term]] [--repaid-earlier X]\n"
    "                         [--currency dollar|euro|pound] [-o FILE | --output FILE] [--]\n"
    "\n"
    "Works out what settling a consumer credit agreement early costs: the rebate of\n"
    "the charges for credit by the actuarial method at the agreement's APR, and the\n"
    "settlement figure, with the workings.\n"
    "The agreement: X of credit lent on --start, repaid by N instalments of\n"
    "--instalment X, or of the level payment at --rate R % a year (R / periods a year\n"
    "each period), the first one period after the start unless --first gives its\n"
    "date; --periodicity as the loan page lists them (default Monthly). --fee is a\n"
    "charge paid when the credit is lent, or added to the credit with \",added\".\n"
    "--balloon is a final payment due with the last instalment (hire purchase, PCP).\n"
    "The settlement date: 28 days after --request, or the date --on gives, or the day\n"
    "of instalment K (--after K), once it is paid. For an agreement of more than a\n"
    "year the rebate is worked out a month later (--deferment month, the default),\n"
    "or 30 days later as a lender may choose, or at the settlement date (none).\n"
    "--pay repays AMOUNT early on the settlement date in place of settling in full:\n"
    "--keep payment keeps the instalment and shortens the term (the default),\n"
    "--keep term keeps the term and lowers the instalments (the default with a\n"
    "balloon, which keeps its term).\n"
    "The statement shows the most a lender may charge in compensation on a fixed rate\n"
    "(--repaid-earlier: other early repayments in the 12 months before) and, with\n"
    "--hire-purchase, how far the payments are from half the total amount payable.\n"
    "Exit status: 0 success, 1 the statement could not be written, 2 bad arguments.\n";

constexpr std::string_view kSettleValueOptions[] = {
    "--amount",    "--instalments", "--instalment", "--rate",           "--periodicity", "--start",
    "--first",     "--fee",         "--balloon",    "--request",        "--on",          "--after",
    "--deferment", "--pay",         "--keep",       "--repaid-earlier", "--currency"};

bool TakesSettleValue(std::string_view option) {
    for (const std::string_view known : kSettleValueOptions) {
        if (option == known) {
            return true;
        }
    }
    return IsOutputOption(option);
}

std::optional<UsageError> ReadSettleAmount(std::string_view option, std::string_view value,
                                           double& target, std::string& text) {
    if (auto error = ReadNumberArgument(option, value, target)) {
        return error;
    }
    text = value;
    return std::nullopt;
}

std::optional<UsageError> ReadSettleOption(std::string_view option, std::string_view value,
                                           SettleRequest& request, bool& timingGiven) {
    CreditAgreementInputs& agreement = request.agreement;
    SettlementRequest& settlement = request.settlement;
    SettleArgumentTexts& texts = request.texts;
    const auto setTiming = [&](SettlementTiming timing) -> std::optional<UsageError> {
        if (timingGiven) {
            return ArgumentError(option, value,
                                 "gives a second settlement date: give one of "
                                 "--request, --on and --after");
        }
        timingGiven = true;
        settlement.timing = timing;
        return std::nullopt;
    };
    if (IsOutputOption(option)) {
        if (auto error = ApplyOutputOption(option, value, request.output, true)) {
            return error;
        }
        if (request.output.format != DocumentFormat::Text) {
            return ArgumentError(option, value, "is not text: settle writes a text statement");
        }
        return std::nullopt;
    }
    if (option == "--amount") {
        return ReadSettleAmount(option, value, agreement.amount, texts.amount);
    }
    if (option == "--instalments") {
        const std::optional<std::int32_t> count = ParseStrictInt32(value);
        if (!count) {
            return ArgumentError(option, value, "is not a whole number of instalments in range");
        }
        agreement.instalments = *count;
        texts.instalments = value;
        return std::nullopt;
    }
    if (option == "--instalment" || option == "--rate") {
        double number = 0.0;
        if (auto error = ReadNumberArgument(option, value, number)) {
            return error;
        }
        (option == "--rate" ? agreement.annualRate : agreement.instalment) = number;
        (option == "--rate" ? texts.rate : texts.instalment) = value;
        return std::nullopt;
    }
    if (option == "--periodicity") {
        return ReadPeriodicityArgument(option, value, agreement.periodicity);
    }
    if (option == "--start") {
        texts.start = value;
        return ReadStartDateArgument(option, value, agreement.start);
    }
    if (option == "--first") {
        CalendarDate first;
        if (auto error = ReadStartDateArgument(option, value, first)) {
            return error;
        }
        agreement.first = first;
        texts.first = value;
        return std::nullopt;
    }
    if (option == "--fee") {
        constexpr std::string_view kAdded = ",added";
        std::string_view number = value;
        agreement.feeAdded = number.size() > kAdded.size() && number.ends_with(kAdded);
        if (agreement.feeAdded) {
            number.remove_suffix(kAdded.size());
        }
        const StrictNumber<double> fee = ParseStrictNumber(number);
        if (const auto* error = std::get_if<NumberError>(&fee)) {
            return ArgumentError(option, value,
                                 std::string(NumberProblem(*error)) + " (AMOUNT or AMOUNT,added)");
        }
        agreement.fee = std::get<double>(fee);
        texts.fee = value;
        return std::nullopt;
    }
    if (option == "--balloon") {
        return ReadSettleAmount(option, value, agreement.balloon, texts.balloon);
    }
    if (option == "--request" || option == "--on") {
        if (auto error = setTiming(option == "--request" ? SettlementTiming::Request
                                                         : SettlementTiming::On)) {
            return error;
        }
        (option == "--request" ? texts.request : texts.on) = value;
        return ReadStartDateArgument(option, value, settlement.date);
    }
    if (option == "--after") {
        if (auto error = setTiming(SettlementTiming::AfterInstalment)) {
            return error;
        }
        const std::optional<std::int32_t> number = ParseStrictInt32(value);
        if (!number) {
            return ArgumentError(option, value, "is not an instalment number");
        }
        settlement.afterInstalment = *number;
        texts.after = value;
        return std::nullopt;
    }
    if (option == "--deferment") {
        if (value == "month") {
            settlement.deferment = Deferment::Month;
        } else if (value == "30-days") {
            settlement.deferment = Deferment::ThirtyDays;
        } else if (value == "none") {
            settlement.deferment = Deferment::None;
        } else {
            return ArgumentError(option, value, "is not month, 30-days or none");
        }
        return std::nullopt;
    }
    if (option == "--pay") {
        double paid = 0.0;
        if (auto error = ReadSettleAmount(option, value, paid, texts.pay)) {
            return error;
        }
        settlement.partial = paid;
        return std::nullopt;
    }
    if (option == "--keep") {
        if (value != "payment" && value != "term") {
            return ArgumentError(option, value, "is not payment or term");
        }
        settlement.keep = value == "term" ? KeepAfterPartial::Term : KeepAfterPartial::Payment;
        texts.keep = value;
        return std::nullopt;
    }
    if (option == "--repaid-earlier") {
        return ReadSettleAmount(option, value, settlement.repaidEarlier, texts.repaidEarlier);
    }
    if (option == "--currency") {
        return ReadCurrencyArgument(option, value, request.currency);
    }
    return std::nullopt;
}

UsageError NamedRefusal(std::string_view option, const std::string& text,
                        const std::string& problem) {
    return ArgumentError(option, text, problem);
}

UsageError CreditRefusal(const SettleRequest& request, const CreditInputError& error) {
    const SettleArgumentTexts& texts = request.texts;
    switch (error.input) {
    case CreditInput::Amount:
        return NamedRefusal("--amount", texts.amount, error.problem);
    case CreditInput::Instalments:
        return NamedRefusal("--instalments", texts.instalments, error.problem);
    case CreditInput::Instalment:
        return NamedRefusal("--instalment", texts.instalment, error.problem);
    case CreditInput::Rate:
        return request.agreement.instalment
                   ? NamedRefusal("--instalment", texts.instalment, error.problem)
                   : NamedRefusal("--rate", texts.rate, error.problem);
    case CreditInput::Fee:
        return NamedRefusal("--fee", texts.fee, error.problem);
    case CreditInput::Balloon:
        return NamedRefusal("--balloon", texts.balloon, error.problem);
    case CreditInput::Start:
        return NamedRefusal("--start", texts.start, error.problem);
    case CreditInput::First:
        return NamedRefusal("--first", texts.first, error.problem);
    }
    return UsageError{error.problem};
}

UsageError SettlementRefusal(const SettleRequest& request, const SettlementInputError& error) {
    const SettleArgumentTexts& texts = request.texts;
    switch (error.input) {
    case SettlementInput::Request:
        return NamedRefusal("--request", texts.request, error.problem);
    case SettlementInput::On:
        return NamedRefusal("--on", texts.on, error.problem);
    case SettlementInput::After:
        return NamedRefusal("--after", texts.after, error.problem);
    case SettlementInput::Pay:
        return NamedRefusal("--pay", texts.pay, error.problem);
    case SettlementInput::Keep:
        return NamedRefusal("--keep", texts.keep.empty() ? "payment" : texts.keep, error.problem);
    case SettlementInput::RepaidEarlier:
        return NamedRefusal("--repaid-earlier", texts.repaidEarlier, error.problem);
    }
    return UsageError{error.problem};
}

} // namespace

std::string_view SettleCommandUsage() {
    return kSettleUsage;
}

ParsedSettleCommand ParseSettleCommand(std::span<const std::string_view> args) {
    SettleRequest request;
    bool timingGiven = false;
    bool startGiven = false;
    OptionReader reader(args);
    while (const std::optional<CommandOption> given = reader.Next()) {
        const std::string_view option = given->name;
        if (IsHelpOption(option)) {
            return HelpRequest{};
        }
        if (option == "--hire-purchase") {
            if (auto error = RefuseInlineValue(*given)) {
                return *error;
            }
            request.settlement.hirePurchase = true;
            continue;
        }
        if (!TakesSettleValue(option)) {
            return UsageError{EscapedForMessage(option) +
                              ": unknown option for settle (see --help)"};
        }
        const std::optional<std::string_view> value = reader.ValueOf(*given);
        if (!value) {
            return *reader.Error();
        }
        if (auto error = ReadSettleOption(option, *value, request, timingGiven)) {
            return *error;
        }
        startGiven = startGiven || option == "--start";
    }
    if (reader.Error()) {
        return *reader.Error();
    }
    if (request.texts.amount.empty()) {
        return UsageError{"settle: needs --amount X, the credit"};
    }
    if (request.texts.instalments.empty()) {
        return UsageError{"settle: needs --instalments N"};
    }
    if (request.agreement.instalment && request.agreement.annualRate) {
        return UsageError{"--rate: '" + EscapedForMessage(request.texts.rate) +
                          "': give --instalment or --rate, not both"};
    }
    if (!request.agreement.instalment && !request.agreement.annualRate) {
        return UsageError{"settle: needs --instalment X or --rate R"};
    }
    if (!startGiven) {
        return UsageError{"settle: needs --start DATE, the day the credit is lent"};
    }
    if (!timingGiven) {
        return UsageError{"settle: needs --request DATE, --on DATE or --after K"};
    }
    if (!request.settlement.partial && !request.texts.keep.empty()) {
        return UsageError{"--keep: '" + EscapedForMessage(request.texts.keep) +
                          "': only with --pay, a part repayment"};
    }
    return request;
}

std::variant<std::string, UsageError> BuildSettlementStatement(const SettleRequest& request) {
    const auto agreement = MakeCreditAgreement(request.agreement);
    if (const auto* error = std::get_if<CreditInputError>(&agreement)) {
        return CreditRefusal(request, *error);
    }
    const CreditAgreement& made = std::get<CreditAgreement>(agreement);
    const auto settlement = SettleEarly(made, request.settlement);
    if (const auto* error = std::get_if<SettlementInputError>(&settlement)) {
        return SettlementRefusal(request, *error);
    }
    return SettlementText(made, std::get<EarlySettlement>(settlement), request.currency);
}

int RunSettleCommand(std::span<const std::string_view> args) {
    return RunParsedCommand(ParseSettleCommand(args), SettleCommandUsage(), "statement",
                            BuildSettlementStatement);
}
