// `quillfen-report solve`: the goal's options reach the solver, the first
// line is the answer, the plan that follows is the plan with it applied, and
// every bad argument or goal without an answer is refused on one line.

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cli/solve_command.h"
#include "shell_run.h"

namespace {

const std::string kPound = "\xC2\xA3";

std::variant<std::string, UsageError> Solve(std::vector<std::string_view> args) {
    const ParsedSolveCommand parsed = ParseSolveCommand(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return *error;
    }
    return BuildSolvedPlan(std::get<SolveRequest>(parsed));
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The example loan of the command lines below.
std::vector<std::string_view> Example(std::vector<std::string_view> goal) {
    for (std::string_view arg :
         {"--amount", "200000", "--years", "25", "--rate", "4.5", "--currency", "pound"}) {
        goal.push_back(arg);
    }
    return goal;
}

TEST(SolveCommand, TheFirstLineIsTheAnswerThenThePlanWithIt) {
    const struct {
        std::vector<std::string_view> args;
        std::string first;
    } cases[] = {
        {{"overpayment", "--by", "216"},
         "Overpay " + kPound +
             "240.99 a month from period 1 to be repaid by period 216 (18 years)"},
        {{"term", "--payment", "1300"},
         "Repay in 19 years 2 months (230 payments) at " + kPound + "1,300.00 a month, the last " +
             kPound + "1,062.25"},
        {{"amount", "--payment", "1000"},
         "Borrow up to " + kPound + "179,910.32 at " + kPound + "1,000.00 a month over 25 years"},
        {{"rate", "--payment", "1250"},
         "Rate 5.68% for a payment of " + kPound + "1,250.00 a month (5.6820% to four decimals)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> args = c.args;
        // Term, amount and rate find what --years, --amount and --rate would give.
        if (c.args[0] == "term") {
            args.insert(args.end(), {"--amount", "200000", "--rate", "4.5", "--currency", "pound"});
        } else if (c.args[0] == "amount") {
            args.insert(args.end(), {"--years", "25", "--rate", "4.5", "--currency", "pound"});
        } else if (c.args[0] == "rate") {
            args.insert(args.end(), {"--amount", "200000", "--years", "25", "--currency", "pound"});
        } else {
            args = Example(args);
        }
        const auto built = Solve(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(built))
            << std::get<UsageError>(built).message;
        const std::string& text = std::get<std::string>(built);
        EXPECT_EQ(FirstLine(text), c.first);
        // The plan's summary follows, with the answer in it.
        EXPECT_NE(text.find("\n\nLoan of " + kPound), std::string::npos) << text;
    }
    const std::string overpay =
        std::get<std::string>(Solve(Example({"overpayment", "--by", "216"})));
    EXPECT_NE(overpay.find("Overpayment of " + kPound + "240.99 a period"), std::string::npos);
    EXPECT_NE(overpay.find("Time to repay: 18 years"), std::string::npos) << overpay;
}

TEST(SolveCommand, OtherFormatsAreThePlanWithTheAnswerAlone) {
    const auto csv = Solve(Example({"overpayment", "--by", "216", "--format", "csv"}));
    ASSERT_TRUE(std::holds_alternative<std::string>(csv));
    std::istringstream rows(std::get<std::string>(csv));
    std::string header, row, last;
    std::getline(rows, header);
    EXPECT_EQ(header.rfind("Period,", 0), 0u) << header;
    while (std::getline(rows, row)) {
        if (!row.empty() && row.find("Total") == std::string::npos) {
            last = row;
        }
    }
    // The schedule ends in period 216, each row overpaying £240.99 until the last.
    EXPECT_EQ(last.rfind("216,", 0), 0u) << last;
    const std::string csvText = std::get<std::string>(csv);
    EXPECT_NE(csvText.find(",240.99,"), std::string::npos);
    EXPECT_EQ(csvText.find("Overpay "), std::string::npos);
}

TEST(SolveCommand, GoalsCountLumpSumsRateChangesAndSavings) {
    const auto lump = Solve(Example({"lump", "--in", "24", "--by", "216", "--overpay", "100"}));
    ASSERT_TRUE(std::holds_alternative<std::string>(lump)) << std::get<UsageError>(lump).message;
    EXPECT_EQ(FirstLine(std::get<std::string>(lump)).rfind("Pay a lump sum of " + kPound, 0), 0u);

    const auto save = Solve(Example({"overpayment", "--save", "20000", "--from", "13"}));
    ASSERT_TRUE(std::holds_alternative<std::string>(save)) << std::get<UsageError>(save).message;
    EXPECT_NE(FirstLine(std::get<std::string>(save))
                  .find("a month from period 13 to save " + kPound + "20,000.00 of interest"),
              std::string::npos);
}

TEST(SolveCommand, BadArgumentsAndMissingAnswersAreOneLine) {
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } cases[] = {
        {{}, "missing goal: overpayment, lump, term, amount or rate (see --help)"},
        {{"payment"},
         "'payment': not a goal: overpayment, lump, term, amount or rate (see --help)"},
        {{"overpayment"}, "solve overpayment: needs --by PERIOD or --save X"},
        {{"overpayment", "--by", "10", "--save", "5"}, "--save: give --by or --save, not both"},
        {{"overpayment", "--by", "216", "--overpay", "50"},
         "--overpay: is what solve overpayment finds; leave it out"},
        {{"rate", "--payment", "1250", "--rate", "5"},
         "--rate: is what solve rate finds; leave it out"},
        {{"term", "--payment", "1300", "--years", "20"},
         "--years: is what solve term finds; leave it out"},
        {{"term"}, "solve term: needs --payment X"},
        {{"lump", "--by", "216"}, "solve lump: needs --in PERIOD"},
        {{"term", "--payment", "1300", "--by", "12"}, "--by: not a goal of solve term"},
        {{"overpayment", "--by", "x"}, "--by: 'x': is not a period number or a date"},
        {{"amount", "--payment", "1000", "--bogus", "1"},
         "--bogus: unknown option for solve (see --help)"},
        {{"overpayment", "--by", "400", "--amount", "1"},
         "--by: '400': period 400 is outside the term (periods 1 to 180)"},
        {{"term", "--payment", "0"}, "--payment: '0': must be more than 0"},
        {{"term", "--payment", "500", "--amount", "200000", "--rate", "4.5", "--currency", "pound"},
         "--payment: '500': no answer: a payment of " + kPound +
             "500.00 does not cover the first month's interest of " + kPound + "750.00"},
        {{"overpayment", "--by", "10", "--from", "12"},
         "--by: '10': no answer: not reachable: the overpayments start in period 12, after period "
         "10"},
        {{"overpayment", "--by", "216", "--rate-from", "999:5"},
         "--rate-from: '999:5': period 999 is outside the term (periods 1 to 180)"},
    };
    for (const auto& c : cases) {
        const auto built = Solve(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(built)) << c.message;
        EXPECT_EQ(std::get<UsageError>(built).message, c.message);
    }
}

// The program itself: the answer on standard output with status 0; a goal
// without an answer on one line of standard error with status 2, nothing on
// standard output.
TEST(SolveProgram, AnswersOrSaysWhyNot) {
    const std::string program = QUILLFEN_REPORT_PROGRAM;
    ShellRun run =
        RunShell(program + " solve amount --payment 1000 --years 25 --rate 4.5 --currency pound");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(FirstLine(run.out), "Borrow up to " + kPound + "179,910.32 at " + kPound +
                                      "1,000.00 a month over 25 years");

    run =
        RunShell(program + " solve term --payment 400 --amount 200000 --rate 4.5 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "quillfen-report: --payment: '400': no answer: a payment of $400.00 does "
                       "not cover the first month's interest of $750.00\n");

    run = RunShell(program + " solve term --payment 400 --amount 200000 --rate 4.5 2>/dev/null");
    EXPECT_EQ(run.out, "");

    run = RunShell(program + " solve --help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillfen-report solve term --payment X"), std::string::npos);
}

} // namespace
