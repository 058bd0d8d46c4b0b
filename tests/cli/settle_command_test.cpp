// `quillfen-report settle`: the first line is the answer, the workings follow,
// and every bad argument is refused on one line naming it, with nothing
// written.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cli/settle_command.h"
#include "shell_run.h"

namespace {

const std::string kSettlePound = "\xC2\xA3";

std::variant<std::string, UsageError> SettleWith(std::vector<std::string_view> args) {
    const ParsedSettleCommand parsed = ParseSettleCommand(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return *error;
    }
    return BuildSettlementStatement(std::get<SettleRequest>(parsed));
}

// The published loan: £5,000 lent on 1 March 2010, 48 monthly instalments of £134.57.
std::vector<std::string_view> SettlePublishedLoan(std::vector<std::string_view> more) {
    std::vector<std::string_view> args = {"--amount",     "5000",   "--instalments", "48",
                                          "--instalment", "134.57", "--start",       "2010-03-01"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string SettleStatement(std::vector<std::string_view> args) {
    auto built = SettleWith(std::move(args));
    if (const auto* error = std::get_if<UsageError>(&built)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<std::string>(built);
}

std::string SettleFirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool SettleShows(const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
}

TEST(SettleCommand, TheFirstLineIsTheSettlementFigure) {
    const struct {
        std::vector<std::string_view> when;
        std::string first;
    } cases[] = {
        // The regulations' example, to the penny.
        {{"--request", "2011-03-01"},
         "Settlement figure: " + kSettlePound + "4,067.62 on 2011-03-29 (rebate " + kSettlePound +
             "776.90)"},
        // The guidance's example, settled on the day of the 12th instalment.
        {{"--after", "12"},
         "Settlement figure: " + kSettlePound + "4,027.71 on 2011-03-01 (rebate " + kSettlePound +
             "816.81)"},
        {{"--after", "12", "--deferment", "none"},
         "Settlement figure: " + kSettlePound + "3,983.97 on 2011-03-01 (rebate " + kSettlePound +
             "860.55)"},
        {{"--on", "2011-03-01", "--deferment", "none", "--currency", "dollar"},
         "Settlement figure: $3,983.97 on 2011-03-01 (rebate $860.55)"},
        {{"--after", "12", "--pay", "1000", "--deferment", "none"},
         "Partial repayment: " + kSettlePound + "1,000.00 on 2011-03-01 (rebate " + kSettlePound +
             "406.08)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettleFirstLine(SettleStatement(SettlePublishedLoan(c.when))), c.first);
    }
}

TEST(SettleCommand, TheWorkingsShowTheAprTheDatesAndEachInstalmentCounted) {
    const std::string text = SettleStatement(SettlePublishedLoan({"--request", "2011-03-01"}));
    for (const std::string& line : std::vector<std::string>{
             "  Total amount payable: " + kSettlePound + "6,459.36\n",
             "  Total charge for credit: " + kSettlePound + "1,459.36\n",
             "  APR: 14.0% (13.99944% before rounding)\n",
             "  Requested on 2011-03-01: the settlement date is 28 days later, 2011-03-29\n",
             "  Deferment: one month, as the agreement runs more than a year: the rebate is "
             "worked out at 2011-04-29\n",
             "  Due after 2011-04-29: 35 instalments, " + kSettlePound + "4,709.95\n",
             "  Rebate: " + kSettlePound + "4,709.95 - " + kSettlePound +
                 "3,933.05 = " + kSettlePound + "776.90\n",
             "  No.       Date  Amount    Years   Worth\n",
             "   14 2011-05-01 " + kSettlePound + "134.57 0.005479 " + kSettlePound + "134.47\n",
             "   48 2014-03-01 " + kSettlePound + "134.57 2.838813  " + kSettlePound + "92.77\n",
             "  Not more than " + kSettlePound +
                 "8,000.00 in 12 months: the lender may charge no "
                 "compensation\n",
         }) {
        EXPECT_TRUE(SettleShows(text, line)) << line << "\n---\n" << text;
    }
}

TEST(SettleCommand, AnInterestFreeAgreementHasNoRebate) {
    const std::string text =
        SettleStatement({"--amount", "3000", "--instalments", "24", "--rate", "0", "--start",
                         "2025-01-31", "--first", "2025-03-15", "--on", "2025-06-10"});
    EXPECT_EQ(SettleFirstLine(text), "Settlement figure: " + kSettlePound +
                                         "2,625.00 on 2025-06-10 (rebate " + kSettlePound +
                                         "0.00)");
    EXPECT_TRUE(SettleShows(text, "  APR: 0.0% (0.00000% before rounding)\n")) << text;
    EXPECT_TRUE(SettleShows(text, "    5 2025-07-15 " + kSettlePound + "125.00 0.013699 ")) << text;
}

TEST(SettleCommand, ACarOnAPersonalContractPlan) {
    const std::string text =
        SettleStatement({"--amount", "15000", "--instalments", "48", "--rate", "9.9", "--balloon",
                         "6000", "--start", "2025-01-01", "--after", "24", "--hire-purchase"});
    EXPECT_TRUE(SettleShows(text, "  Final payment: " + kSettlePound +
                                      "6,000.00, with the last instalment\n"));
    EXPECT_TRUE(SettleShows(text, "Hire purchase: ending the agreement and returning the goods"));
    EXPECT_TRUE(SettleShows(text, "  Half the total amount payable: "));
}

TEST(SettleCommand, BadArgumentsAreRefusedNamingThem) {
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {SettlePublishedLoan({"--on", "2010-02-28"}),
         "--on: '2010-02-28': is before the start (2010-03-01)"},
        {SettlePublishedLoan({"--on", "2014-03-01"}),
         "--on: '2014-03-01': is on or after the last instalment (2014-03-01): nothing is left "
         "to settle"},
        {SettlePublishedLoan({"--after", "48"}),
         "--after: '48': is not an instalment from 1 to 47 (the last leaves nothing to settle)"},
        {SettlePublishedLoan({"--after", "12", "--on", "2011-03-01"}),
         "--on: '2011-03-01': gives a second settlement date: give one of --request, --on and "
         "--after"},
        {SettlePublishedLoan({"--on", "2011-02-30"}),
         "--on: '2011-02-30': is not a date (YYYY-MM-DD)"},
        {SettlePublishedLoan({"--after", "12", "--deferment", "week"}),
         "--deferment: 'week': is not month, 30-days or none"},
        {SettlePublishedLoan({"--after", "12", "--fee", "-5"}),
         "--fee: '-5': is a negative charge or too large"},
        {SettlePublishedLoan({"--after", "12", "--balloon", "5000.01"}),
         "--balloon: '5000.01': is larger than the credit"},
        {SettlePublishedLoan({"--after", "12", "--pay", "9000"}),
         "--pay: '9000': is not less than what the instalments due after 2011-04-01 are worth "
         "then: settle in full instead"},
        {SettlePublishedLoan({"--after", "12", "--keep", "term"}),
         "--keep: 'term': only with --pay, a part repayment"},
        {SettlePublishedLoan({"--after", "12", "--amount", "5e3x"}),
         "--amount: '5e3x': is not a number"},
        {SettlePublishedLoan({"--after", "12", "--format", "html"}),
         "--format: 'html': is not text: settle writes a text statement"},
        {SettlePublishedLoan({"--after", "12", "--rate", "5"}),
         "--rate: '5': give --instalment or --rate, not both"},
        {{"--amount", "5000", "--instalments", "48", "--instalment", "100", "--start", "2010-03-01",
          "--after", "12"},
         "--instalment: '100': repays less than the credit: no APR of 0 or more would do"},
        {SettlePublishedLoan({}), "settle: needs --request DATE, --on DATE or --after K"},
        {{"--amount", "5000", "--instalments", "48", "--instalment", "134.57", "--start",
          "9999-12-31", "--after", "12"},
         "--start: '9999-12-31': is not in the years 1900 to 2200"},
        {{"--amount", "5000", "--instalments", "1201", "--instalment", "134.57", "--start",
          "2010-03-01", "--after", "12"},
         "--instalments: '1201': is not a number of instalments from 1 to 1200 (100 years)"},
        {SettlePublishedLoan({"--after", "12", "--years", "4"}),
         "--years: unknown option for settle (see --help)"},
    };
    for (const auto& c : cases) {
        const auto built = SettleWith(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(built)) << c.message;
        EXPECT_EQ(std::get<UsageError>(built).message, c.message);
    }
}

// The program itself: the statement on standard output with status 0; a bad
// argument on one line of standard error with status 2, and no file written.
TEST(SettleProgram, AnswersOrSaysWhyNot) {
    const std::string program = QUILLFEN_REPORT_PROGRAM;
    const std::string loan =
        " settle --amount 5000 --instalments 48 --instalment 134.57 --start 2010-03-01";
    ShellRun run = RunShell(program + loan + " --request 2011-03-01");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(SettleFirstLine(run.out), "Settlement figure: " + kSettlePound +
                                            "4,067.62 on 2011-03-29 (rebate " + kSettlePound +
                                            "776.90)");

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "quillfen-settle-refused.txt";
    std::filesystem::remove(file);
    run = RunShell(program + loan + " --after 60 -o '" + file.string() + "' 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "quillfen-report: --after: '60': is not an instalment from 1 to 47 (the "
                       "last leaves nothing to settle)\n");
    EXPECT_FALSE(std::filesystem::exists(file));

    run = RunShell(program + " settle --help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillfen-report settle --amount X"), std::string::npos);
}

} // namespace
