#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/payment_report_command.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/report_limits.h"
#include "report/schedule_csv.h"

namespace {

ParsedCommand ParseReport(std::vector<std::string_view> args) {
    return ParseReportCommand(args);
}

TEST(ParseReportCommand, DefaultsAreThoseOfThePages) {
    const auto loan = std::get<ReportRequest>(ParseReport({"loan"}));
    CLoanCalculator loanCalculator(250000.0, 8.0, 15, Monthly);
    EXPECT_EQ(BuildRequestedReport(loan), loanCalculator.BuildReport("$", false));
    EXPECT_FALSE(loan.output.path.has_value());
    EXPECT_EQ(loan.output.format, DocumentFormat::Html);

    const auto mortgage = std::get<ReportRequest>(ParseReport({"mortgage"}));
    CMortgagePaymentCalculator mortgageCalculator(150000.0, 5.0, 20, Monthly, 15.0);
    EXPECT_EQ(BuildRequestedReport(mortgage), mortgageCalculator.BuildReport("$", false));
}

TEST(ParseReportCommand, EveryOptionReachesTheReport) {
    const auto loan = std::get<ReportRequest>(
        ParseReport({"loan", "--amount", "1000", "--years=1", "--rate", "10", "--periodicity",
                     "Annual", "--currency", "euro", "--amortization"}));
    CLoanCalculator loanCalculator(1000.0, 10.0, 1, Annual);
    EXPECT_EQ(BuildRequestedReport(loan), loanCalculator.BuildReport("&#8364;", true));

    const auto mortgage = std::get<ReportRequest>(
        ParseReport({"mortgage", "--price", "1250", "--down", "20", "--rate", "12", "--years", "3",
                     "--currency", "pound", "--output", "out.htm"}));
    CMortgagePaymentCalculator mortgageCalculator(1250.0, 12.0, 3, Monthly, 20.0);
    EXPECT_EQ(BuildRequestedReport(mortgage), mortgageCalculator.BuildReport("&#8356;", false));
    EXPECT_EQ(mortgage.output.path, "out.htm");
}

TEST(ParseReportCommand, HelpWinsWherever) {
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(ParseReport({"--help"})));
    EXPECT_TRUE(
        std::holds_alternative<HelpRequest>(ParseReport({"loan", "--rate", "5", "--help"})));
}

struct BadCommand {
    std::vector<std::string_view> args;
    const char* named; // what the one-line message must name
};

void PrintTo(const BadCommand& c, std::ostream* os) {
    for (std::string_view arg : c.args) {
        *os << arg << ' ';
    }
}

class ParseReportCommandErrors : public testing::TestWithParam<BadCommand> {};

TEST_P(ParseReportCommandErrors, NameTheArgument) {
    const ParsedCommand parsed = ParseReport(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    const std::string& message = std::get<UsageError>(parsed).message;
    EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseReportCommandErrors,
    testing::Values(BadCommand{{}, "loan, mortgage, plan, compare or solve"},
                    BadCommand{{"lease"}, "lease"},
                    BadCommand{{"loan", "--price", "5"}, "--price"}, // mortgage-only option
                    BadCommand{{"mortgage", "--periodicity", "Weekly"}, "--periodicity"},
                    BadCommand{{"loan", "--colour", "red"}, "--colour"},
                    BadCommand{{"loan", "--rate"}, "--rate"},       // value missing
                    BadCommand{{"loan", "--rate", "7.5%"}, "7.5%"}, // not a whole number
                    BadCommand{{"loan", "--rate", "1e999"}, "out of range"},
                    BadCommand{{"loan", "--years", "99999999999999999999"}, "out of range"},
                    BadCommand{{"loan", "--years", "3000000000"}, "out of range"},
                    BadCommand{{"loan", "--format", "docx"}, "docx"},
                    BadCommand{{"loan", "--format"}, "--format"},
                    BadCommand{{"loan", "-o", ""}, "-o"}, BadCommand{{"loan", "-o"}, "-o"},
                    BadCommand{{"loan", "extra"}, "'extra': unexpected argument"},
                    BadCommand{{"loan", "--", "--rate", "5"}, "'--rate': unexpected argument"},
                    BadCommand{{"loan", "--currency", "a\nb"}, "'a\\nb'"},
                    BadCommand{{"loan", "--currency", "a\x1b[2Jb"}, "'a\\x1b[2Jb'"},
                    BadCommand{{"lo\nan"}, "lo\\nan: unknown command"},
                    BadCommand{{"loan", "--col\nour"}, "--col\\nour: unknown option"},
                    BadCommand{{"loan", "--amount", " 1000"}, "--amount"},
                    BadCommand{{"loan", "--amount", "abc"}, "abc"},
                    BadCommand{{"loan", "--amount", "nan"}, "nan"},
                    BadCommand{{"loan", "--amount", "1e999"}, "1e999"},
                    BadCommand{{"loan", "--amount", ""}, "--amount"},
                    BadCommand{{"loan", "--amount", "+-3"}, "+-3"},
                    BadCommand{{"loan", "--years", "15.5"}, "15.5"},
                    BadCommand{{"loan", "--years", "3000000000"}, "3000000000"},
                    BadCommand{{"loan", "--periodicity", "weekly"}, "weekly"},
                    BadCommand{{"loan", "--currency", "yen"}, "yen"},
                    BadCommand{{"loan", "--amortization=yes"}, "--amortization"},
                    BadCommand{{"loan", "--output", ""}, "--output"},
                    // 41297763 weekly years is one year more than 32 bits can count.
                    BadCommand{{"loan", "--years", "41297763", "--periodicity", "Weekly"},
                               "41297763"},
                    BadCommand{{"mortgage", "--years", "-178956971"}, "-178956971"}));

// The pages' limits: at most 4,000,000 payments, and with the schedule laid
// out at most 25,000 rows; a CSV (the schedule, not laid out) only the first.
// At least 1 year, in every format.
TEST(ParseReportCommand, RefusesWhatThePagesRefuseWithTheirMessage) {
    const std::string payments = ReportTooLargeMessage(false);
    const std::string rows = ReportTooLargeMessage(true);
    const std::string zero = "--years: '0': must be at least 1 year";
    const std::string negative = "--years: '-5': must be at least 1 year";
    const struct {
        std::vector<std::string_view> args;
        const std::string* refusal; // null when accepted
    } cases[] = {
        {{"loan", "--years", "76923", "--periodicity", "Weekly"}, nullptr}, // 3,999,996
        {{"loan", "--years", "76924", "--periodicity", "Weekly"}, &payments},
        {{"loan", "--years", "76924", "--periodicity", "Weekly", "--format", "csv"}, &payments},
        {{"loan", "--years", "2147483647", "--periodicity", "Annual"}, &payments},
        {{"loan", "--years", "471", "--periodicity", "Weekly", "--amortization"}, nullptr},
        {{"loan", "--years", "472", "--periodicity", "Weekly", "--amortization"}, &rows},
        {{"loan", "--years", "472", "--periodicity", "Weekly", "--amortization", "--format=pdf",
          "-o", "x.pdf"},
         &rows},
        {{"loan", "--years", "472", "--periodicity", "Weekly", "--amortization", "--format", "csv"},
         nullptr},
        {{"mortgage", "--years", "2084", "--amortization"}, &rows},
        {{"loan", "--years", "1", "--periodicity", "Annual"}, nullptr},
        {{"loan", "--years", "0"}, &zero},
        {{"loan", "--years", "0", "--format", "csv"}, &zero},
        {{"mortgage", "--years", "0", "--amortization", "--format", "pdf", "-o", "x.pdf"}, &zero},
        {{"mortgage", "--years", "-5"}, &negative},
        {{"loan", "--years", "-5", "--periodicity", "Weekly"}, &negative},
    };
    for (const auto& c : cases) {
        const ParsedCommand parsed = ParseReport(c.args);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(std::holds_alternative<ReportRequest>(parsed)) << c.args[2];
        } else {
            ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.args[2];
            EXPECT_EQ(std::get<UsageError>(parsed).message, *c.refusal);
        }
    }
}

TEST(ParseReportCommand, OutputOptionsInEveryForm) {
    const struct {
        std::vector<std::string_view> args;
        DocumentFormat format;
        std::optional<std::string> path;
    } cases[] = {
        {{"loan"}, DocumentFormat::Html, std::nullopt},
        {{"loan", "--format", "pdf", "-o", "r.pdf"}, DocumentFormat::Pdf, "r.pdf"},
        {{"loan", "--format=csv", "--output=s.csv"}, DocumentFormat::Csv, "s.csv"},
        {{"loan", "--format", "csv", "--format", "html"}, DocumentFormat::Html, std::nullopt},
        // An option's value is taken as it is, even when it looks like an option.
        {{"loan", "-o", "--rate"}, DocumentFormat::Html, "--rate"},
        {{"loan", "--amortization", "--"}, DocumentFormat::Html, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto request = std::get<ReportRequest>(ParseReport(c.args));
        EXPECT_EQ(request.output.format, c.format) << c.args.back();
        EXPECT_EQ(request.output.path, c.path) << c.args.back();
    }
}

TEST(ParseReportCommand, ARateTooSmallToRepresentIsZero) {
    const auto request = std::get<ReportRequest>(ParseReport({"loan", "--rate", "1e-400"}));
    EXPECT_EQ(request.terms.annualRate, 0.0);
}

TEST(BuildRequestedReport, CsvIsTheWholeScheduleWhateverAmortizationSays) {
    const auto request = std::get<ReportRequest>(ParseReport({"mortgage", "--format", "csv"}));
    EXPECT_EQ(BuildRequestedReport(request),
              ScheduleCsv(ComputeAgreedPlan(DefaultMortgageTerms())));
}

TEST(EscapedForMessage, KeepsTextAndEscapesControls) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"plain text, 7.5% / ~", "plain text, 7.5% / ~"},
        {"a\\nb", "a\\nb"},
        {"two\nlines\r\n", "two\\nlines\\r\\n"},
        {"tab\there", "tab\\there"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string_view("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7f"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"}, // UTF-8 stays
        {"c1 \xc2\x9b"
         "2J",
         "c1 \\xc2\\x9b2J"},                        // 8-bit CSI
        {"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9"}, // not UTF-8
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedForMessage(c.text), c.shown) << c.shown;
    }
}

} // namespace
