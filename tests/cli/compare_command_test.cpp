// `quillfen-report compare`: each option reaches the comparison, over a
// scenario file's values where there is one; every bad argument, bad file or
// refused figure is one line naming the option as typed or the file's field;
// and the program writes exactly the comparison asked for, or nothing.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cli/compare_command.h"
#include "pdf_words.h"
#include "plan/deal_comparison.h"
#include "plan/scenario_file.h"
#include "report/deal_comparison_csv.h"
#include "report/deal_comparison_html.h"
#include "report/deal_comparison_text.h"
#include "report/plan_text.h"
#include "report/report_text.h"
#include "shell_run.h"

namespace fs = std::filesystem;

namespace {

ParsedCompareCommand ParseCompare(std::vector<std::string_view> args) {
    return ParseCompareCommand(args);
}

// The inputs the arguments give, over the file's comparison when there is one.
DealComparisonInputs InputsOf(std::vector<std::string_view> args,
                              const std::optional<DealComparisonInputs>& file = std::nullopt) {
    const auto parsed = ParseCompare(std::move(args));
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    const auto setup = SetUpComparison(std::get<CompareRequest>(parsed), file, "deals.json");
    if (const auto* error = std::get_if<UsageError>(&setup)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<ComparisonSetup>(setup).inputs;
}

DealComparison Compare(const DealComparisonInputs& in) {
    auto compared = CompareDeals(in);
    EXPECT_TRUE(std::holds_alternative<DealComparison>(compared));
    return std::get<DealComparison>(compared);
}

TEST(ParseCompareCommand, EachOptionReachesTheComparison) {
    std::vector<std::string_view> args = {"--deal",
                                          "2-year fix, no fee,4.19,24,7.99,0",
                                          "--deal=Tracker,0,0,5.35,999,added",
                                          "--amount",
                                          "180000",
                                          "--years",
                                          "30",
                                          "--horizon=60",
                                          "--currency",
                                          "euro",
                                          "--other-fees",
                                          "Tracker:1200",
                                          "--cashback",
                                          "2-year fix, no fee:500",
                                          "--erc",
                                          "2-year fix, no fee:2,1.5",
                                          "--allowance",
                                          "Tracker:10",
                                          "--current",
                                          "1.89,3,7.49,1",
                                          "--after-fix",
                                          "best",
                                          "--then",
                                          "4.5,999",
                                          "--overpay",
                                          "150",
                                          "--from",
                                          "13",
                                          "--to",
                                          "120",
                                          "--lump",
                                          "24:5000",
                                          "--lump",
                                          "36:2500.5",
                                          "--lower-payment",
                                          "--pennies"};
    const DealComparisonInputs in = InputsOf(args);
    args.insert(args.end(), {"--format", "csv", "-o", "deals.csv"});
    const CompareRequest request = std::get<CompareRequest>(ParseCompare(args));
    EXPECT_FALSE(request.file);
    EXPECT_EQ(request.output.format, DocumentFormat::Csv);
    EXPECT_EQ(request.output.path, "deals.csv");

    EXPECT_EQ(in.amount, 180000.0);
    EXPECT_EQ(in.years, 30);
    EXPECT_EQ(in.horizonMonths, 60);
    EXPECT_EQ(in.currency, "euro");
    ASSERT_EQ(in.deals.size(), 2u);
    const Deal& fix = in.deals[0];
    EXPECT_EQ(fix.name, "2-year fix, no fee");
    EXPECT_EQ(fix.initialRate, 4.19);
    EXPECT_EQ(fix.initialMonths, 24);
    EXPECT_EQ(fix.reversionRate, 7.99);
    EXPECT_EQ(fix.productFee, 0.0);
    EXPECT_FALSE(fix.feeAdded);
    EXPECT_EQ(fix.cashback, 500.0);
    EXPECT_EQ(fix.earlyRepaymentCharges, (std::vector<double>{2.0, 1.5}));
    EXPECT_FALSE(fix.overpaymentAllowance);
    const Deal& tracker = in.deals[1];
    EXPECT_EQ(tracker.name, "Tracker");
    EXPECT_EQ(tracker.initialMonths, 0);
    EXPECT_EQ(tracker.reversionRate, 5.35);
    EXPECT_EQ(tracker.productFee, 999.0);
    EXPECT_TRUE(tracker.feeAdded);
    EXPECT_EQ(tracker.otherFees, 1200.0);
    EXPECT_EQ(tracker.overpaymentAllowance, 10.0);
    ASSERT_TRUE(in.current);
    EXPECT_EQ(in.current->rate, 1.89);
    EXPECT_EQ(in.current->monthsLeft, 3);
    EXPECT_EQ(in.current->reversionRate, 7.49);
    EXPECT_EQ(in.current->exitCharge, 1.0);
    EXPECT_EQ(in.afterFix, AfterCurrentFix::BestNewDeal);
    ASSERT_TRUE(in.next);
    EXPECT_EQ(in.next->rate, 4.5);
    EXPECT_EQ(in.next->fee, 999.0);
    EXPECT_EQ(InputsOf({"--deal", "Fix,4,24,7,0", "--then", "5.25"}).next->fee, 0.0);
    const PlanExtras& over = in.overpayments;
    EXPECT_EQ(over.overpayment, 150.0);
    EXPECT_EQ(over.overpaymentFrom, 13);
    EXPECT_EQ(over.overpaymentTo, 120);
    ASSERT_EQ(over.lumpSums.size(), 2u);
    EXPECT_EQ(over.lumpSums[1].period, 36);
    EXPECT_EQ(over.lumpSums[1].amount, 2500.5);
    EXPECT_EQ(over.mode, OverpaymentMode::LowerPayment);
    EXPECT_TRUE(over.wholePennies);
}

// Without a file the loan is the loan page's, the rest a comparison's own
// defaults, and the summary is the default output.
TEST(ParseCompareCommand, DefaultsWithoutAFile) {
    const auto parsed = ParseCompare({"--deal", "Fix,4,24,7,0"});
    EXPECT_EQ(std::get<CompareRequest>(parsed).output.format, DocumentFormat::Text);
    const DealComparisonInputs in = InputsOf({"--deal", "Fix,4,24,7,0"});
    EXPECT_EQ(in.amount, DefaultLoanTerms().amount);
    EXPECT_EQ(in.years, DefaultLoanTerms().years);
    EXPECT_EQ(in.currency, DealComparisonInputs().currency);
    EXPECT_FALSE(in.horizonMonths);
    EXPECT_FALSE(in.current);
    EXPECT_EQ(in.overpayments.overpayment, 0.0);
    EXPECT_EQ(in.overpayments.mode, OverpaymentMode::ShortenTerm);
}

// A saved comparison: two deals, a current deal, an overpayment and a lump sum.
DealComparisonInputs SavedComparison() {
    DealComparisonInputs in;
    in.amount = 200000.0;
    in.years = 25;
    Deal fix;
    fix.name = "2-year fix";
    fix.initialRate = 4.19;
    fix.initialMonths = 24;
    fix.reversionRate = 7.99;
    fix.productFee = 999.0;
    fix.otherFees = 300.0;
    fix.earlyRepaymentCharges = {2.0, 1.0};
    Deal tracker;
    tracker.name = "Tracker";
    tracker.reversionRate = 5.09;
    in.deals = {fix, tracker};
    in.current = CurrentDeal{1.89, 3, 7.49, 1.0};
    in.overpayments.overpayment = 100.0;
    in.overpayments.lumpSums = {{12, 1000.0}};
    return in;
}

TEST(SetUpComparison, OptionsOverrideTheFilesValues) {
    const DealComparisonInputs in =
        InputsOf({"deals.json", "--amount", "150000", "--deal", "2-year fix,3.99,24,6.99,0",
                  "--deal", "5-year fix,4.49,60,7.49,1499", "--cashback", "Tracker:250", "--from",
                  "6", "--lump", "30:2000", "--after-fix", "best"},
                 SavedComparison());
    EXPECT_EQ(in.amount, 150000.0);
    EXPECT_EQ(in.years, 25); // the file's
    ASSERT_EQ(in.deals.size(), 3u);
    // --deal sets the figures it gives of the file's deal of that name ...
    EXPECT_EQ(in.deals[0].name, "2-year fix");
    EXPECT_EQ(in.deals[0].initialRate, 3.99);
    EXPECT_EQ(in.deals[0].reversionRate, 6.99);
    EXPECT_EQ(in.deals[0].productFee, 0.0);
    // ... and keeps the rest.
    EXPECT_EQ(in.deals[0].otherFees, 300.0);
    EXPECT_EQ(in.deals[0].earlyRepaymentCharges, (std::vector<double>{2.0, 1.0}));
    EXPECT_EQ(in.deals[1].name, "Tracker");
    EXPECT_EQ(in.deals[1].cashback, 250.0);
    EXPECT_EQ(in.deals[2].name, "5-year fix"); // a new deal comes after the file's
    EXPECT_EQ(in.deals[2].productFee, 1499.0);
    // The file's overpayment, from the month the option says; lump sums replaced.
    EXPECT_EQ(in.overpayments.overpayment, 100.0);
    EXPECT_EQ(in.overpayments.overpaymentFrom, 6);
    ASSERT_EQ(in.overpayments.lumpSums.size(), 1u);
    EXPECT_EQ(in.overpayments.lumpSums[0].period, 30);
    EXPECT_EQ(in.current->rate, 1.89);
    EXPECT_EQ(in.afterFix, AfterCurrentFix::BestNewDeal);
}

struct BadCompare {
    std::vector<std::string_view> args;
    const char* message;
};

// Refused as the arguments are read, before any file is opened.
TEST(ParseCompareCommand, BadArgumentsAreNamedInOneLine) {
    const BadCompare cases[] = {
        {{}, "nothing to compare: give a scenario FILE or --deal (see --help)"},
        {{"--amount", "250000"}, "nothing to compare: give a scenario FILE or --deal (see --help)"},
        {{"a.json", "b.json"}, "'b.json': only one scenario file is compared (see --help)"},
        {{"--deal", "Fix,4,24,7"},
         "--deal: 'Fix,4,24,7': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
        {{"--deal", "Fix,4%,24,7,0"},
         "--deal: 'Fix,4%,24,7,0': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
        {{"--deal", "Fix,4,2.5,7,0"},
         "--deal: 'Fix,4,2.5,7,0': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
        {{"--deal", "Fix,4,24,7,0,add"},
         "--deal: 'Fix,4,24,7,0,add': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
        {{"--deal", "Fix,4,24,1e400,0"}, "--deal: 'Fix,4,24,1e400,0': is out of range"},
        {{"--deal", ",4,24,7,0"},
         "--deal: ',4,24,7,0': has no name: NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
        {{"--deal", "Fix,4,24,7,0", "--deal", "Fix,5,60,7,0"},
         "--deal: 'Fix,5,60,7,0': names a deal already given"},
        {{"--deal", "Fix,4,24,7,0", "--current", "1.89,3,7.49"},
         "--current: '1.89,3,7.49': is not RATE,MONTHS_LEFT,REVERSION,EXIT_CHARGE_PERCENT"},
        {{"--deal", "Fix,4,24,7,0", "--cashback", "500"}, "--cashback: '500': is not NAME:AMOUNT"},
        {{"--deal", "Fix,4,24,7,0", "--cashback", "Fix:5,6"},
         "--cashback: 'Fix:5,6': is not NAME:AMOUNT"},
        {{"--deal", "Fix,4,24,7,0", "--erc", "Fix:5,four"},
         "--erc: 'Fix:5,four': is not NAME:PERCENT,PERCENT,..."},
        {{"--deal", "Fix,4,24,7,0", "--allowance", "Fix:"},
         "--allowance: 'Fix:': is not NAME:PERCENT"},
        {{"--deal", "Fix,4,24,7,0", "--after-fix", "stay"},
         "--after-fix: 'stay': is not reversion or best"},
        {{"--deal", "Fix,4,24,7,0", "--then", "5,999,1"}, "--then: '5,999,1': is not RATE[,FEE]"},
        {{"--deal", "Fix,4,24,7,0", "--then", ""}, "--then: '': is not RATE[,FEE]"},
        {{"--deal", "Fix,4,24,7,0", "--then", "5%"}, "--then: '5%': is not RATE[,FEE]"},
        {{"--deal", "Fix,4,24,7,0", "--horizon", "5y"},
         "--horizon: '5y': is not a whole number of months in range"},
        {{"--deal", "Fix,4,24,7,0", "--years", "1e1"},
         "--years: '1e1': is not a whole number of years in range"},
        {{"--deal", "Fix,4,24,7,0", "--from", "first"}, "--from: 'first': is not a month number"},
        {{"--deal", "Fix,4,24,7,0", "--lump", "12"}, "--lump: '12': is not MONTH:AMOUNT"},
        {{"--deal", "Fix,4,24,7,0", "--currency", "yen"},
         "--currency: 'yen': is not a currency (dollar, euro, pound)"},
        {{"--deal", "Fix,4,24,7,0", "--format", "xlsx"},
         "--format: 'xlsx': is not a format (text, csv, html, pdf)"},
        {{"--deal", "Fix,4,24,7,0", "--periodicity", "Weekly"},
         "--periodicity: unknown option for compare (see --help)"},
        {{"--deal", "Fix,4,24,7,0", "--pennies=yes"}, "--pennies: takes no value"},
        {{"--deal"}, "--deal: missing value"},
        {{"--deal", "Fix\x1b[2J,4,24,7"},
         "--deal: 'Fix\\x1b[2J,4,24,7': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]"},
    };
    for (const BadCompare& c : cases) {
        const ParsedCompareCommand parsed = ParseCompare(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

// What the options say of the deals they name, or of the file, is checked
// once the two are put together.
TEST(SetUpComparison, OptionsThatDoNotFitTheDealsAreRefused) {
    DealComparisonInputs file = SavedComparison();
    file.overpayments.overpayment = 0.0;
    file.current.reset();
    // Two deals of one name: the file is refused on the second's name before
    // any option picks a deal by it.
    DealComparisonInputs twins = file;
    twins.deals[1].name = "2-year fix";
    const char* const twinsRefused =
        "'deals.json': comparison.deals[1].name: is already the name of deal 1";
    const struct {
        BadCompare bad;
        const DealComparisonInputs& file;
    } cases[] = {
        {{{"deals.json", "--cashback", "Trakcer:250"}, "--cashback: 'Trakcer:250': names no deal"},
         file},
        {{{"deals.json", "--after-fix", "best"}, "--after-fix: needs --current"}, file},
        {{{"deals.json", "--to", "60"}, "--to: needs --overpay"}, file},
        {{{"deals.json"}, twinsRefused}, twins},
        {{{"deals.json", "--erc", "2-year fix:3"}, twinsRefused}, twins},
        {{{"deals.json", "--deal", "2-year fix,4,24,7,0"}, twinsRefused}, twins},
        {{{"deals.json", "--cashback", "2-year fix:250"}, twinsRefused}, twins},
    };
    for (const auto& c : cases) {
        const auto setup = SetUpComparison(std::get<CompareRequest>(ParseCompare(c.bad.args)),
                                           c.file, "deals.json");
        ASSERT_TRUE(std::holds_alternative<UsageError>(setup)) << c.bad.message;
        EXPECT_EQ(std::get<UsageError>(setup).message, c.bad.message);
    }
}

// Figures that read well but make no comparison: the line names the option
// as typed, or the scenario file and the field that holds the figure.
TEST(BuildRequestedComparison, RefusalsNameTheOptionOrTheFilesField) {
    DealComparisonInputs badFile = SavedComparison();
    badFile.deals[1].cashback = -5.0;
    badFile.overpayments.lumpSums = {{12, 1000.0}, {400, 5.0}};
    std::vector<std::string_view> tooMany = {"--deal", "D0,4,24,7,0"};
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) {
        names.push_back("D" + std::to_string(i) + ",4,24,7,0");
    }
    for (const std::string& name : names) {
        tooMany.push_back("--deal");
        tooMany.push_back(name);
    }
    struct Case {
        std::vector<std::string_view> args;
        std::optional<DealComparisonInputs> file;
        const char* message;
    };
    const Case cases[] = {
        {{"--deal", "Fix,4,24,7,-999"},
         {},
         "--deal: 'Fix,4,24,7,-999': Deal 1 (Fix), product fee: must not be negative"},
        {{"--deal", "Fix,4,24,-100,0"},
         {},
         "--deal: 'Fix,4,24,-100,0': Deal 1 (Fix), reversion rate: must be more than -100"},
        {{"--deal", "Fix,4,24,7,0", "--other-fees", "Fix:-1"},
         {},
         "--other-fees: 'Fix:-1': must not be negative"},
        {{"--deal", "Fix,4,24,7,0", "--erc", "Fix:5,150"},
         {},
         "--erc: 'Fix:5,150': Deal 1 (Fix), early repayment charge in year 2: must be between 0 "
         "and 100"},
        {{"--deal", "Fix,4,24,7,0", "--allowance", "Fix:101"},
         {},
         "--allowance: 'Fix:101': must be between 0 and 100"},
        {{"--deal", "Fix,4,400,7,0"},
         {},
         "--deal: 'Fix,4,400,7,0': Deal 1 (Fix), initial period: is longer than the term (180 "
         "months)"},
        {{"--deal", "Fix,4,24,7,0", "--amount", "0"}, {}, "--amount: '0': must be more than 0"},
        {{"--deal", "Fix,4,24,7,0", "--years", "0"}, {}, "--years: '0': must be at least 1 year"},
        {{"--deal", "Fix,4,24,7,0", "--horizon", "181"},
         {},
         "--horizon: '181': must be between 1 and 180 months (the term)"},
        {{"--deal", "Fix,4,24,7,0", "--current", "2,3,7,150"},
         {},
         "--current: '2,3,7,150': Current deal, charge for leaving: must be between 0 and 100"},
        {{"--deal", "Fix,4,24,7,0", "--then", "5,-1"},
         {},
         "--then: '5,-1': Next deal, fee: must not be negative"},
        {{"deals.json"},
         [] {
             DealComparisonInputs in = SavedComparison();
             in.next = NextDeal{-150.0, 0.0};
             return in;
         }(),
         "'deals.json': comparison.then.rate: Next deal, rate: must be more than -100"},
        {{"--deal", "Fix,4,24,7,0", "--lump", "12:100", "--lump", "181:100"},
         {},
         "--lump: '181:100': period 181 is outside the term (periods 1 to 180)"},
        {{"--deal", "Fix,4,24,7,0", "--overpay", "-5"},
         {},
         "--overpay: '-5': must not be negative"},
        {{"--deal", "Fix,4,24,7,0", "--overpay", "5", "--from", "50", "--to", "49"},
         {},
         "--to: '49': period 49 is before the first overpayment period, 50"},
        {tooMany, {}, "--deal: at most 20 deals are compared at once"},
        // From the file: its name and the field.
        {{"deals.json"},
         badFile,
         "'deals.json': comparison.deals[1].cashback: must not be negative"},
        {{"deals.json", "--cashback", "Tracker:0"},
         badFile,
         "'deals.json': comparison.overpayments.lumpSums[1]: period 400 is outside the term "
         "(periods 1 to 300)"},
        {{"deals.json", "--years", "30", "--cashback", "Tracker:0", "--lump", "12:-1"},
         badFile,
         "--lump: '12:-1': the amount must not be negative"},
        {{"deals.json", "--deal", "New,4,24,7,0"},
         [] {
             DealComparisonInputs in = SavedComparison();
             in.deals[0].otherFees = -1.0;
             return in;
         }(),
         "'deals.json': comparison.deals[0].otherFees: must not be negative"},
        {{"deals.json", "--deal", "Tracker,4,24,7,0"},
         [] {
             DealComparisonInputs in = SavedComparison();
             in.deals[1].earlyRepaymentCharges = {-1.0};
             return in;
         }(),
         "'deals.json': comparison.deals[1].earlyRepaymentCharges: Deal 2 (Tracker), early "
         "repayment "
         "charge in year 1: must be between 0 and 100"},
        {{"deals.json"},
         [] {
             DealComparisonInputs in = SavedComparison();
             in.deals.clear();
             return in;
         }(),
         "'deals.json': comparison.deals: at least one deal is needed"},
        {{"deals.json"},
         [] {
             DealComparisonInputs in = SavedComparison();
             in.current->monthsLeft = -1;
             return in;
         }(),
         "'deals.json': comparison.current.monthsLeft: Current deal, months left: must not be "
         "negative"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCompare(c.args);
        ASSERT_TRUE(std::holds_alternative<CompareRequest>(parsed)) << c.message;
        const auto setup =
            SetUpComparison(std::get<CompareRequest>(parsed), c.file,
                            c.file ? std::optional<std::string>("deals.json") : std::nullopt);
        ASSERT_TRUE(std::holds_alternative<ComparisonSetup>(setup)) << c.message;
        const auto built =
            BuildRequestedComparison(std::get<ComparisonSetup>(setup), DocumentFormat::Text);
        ASSERT_TRUE(std::holds_alternative<UsageError>(built)) << c.message;
        EXPECT_EQ(std::get<UsageError>(built).message, c.message);
    }
}

// --- The program ---

std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class CompareProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("quillfen-compare-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Runs `quillfen-report compare` with these arguments, standard input
    // from the file input when given.
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "/dev/null") {
        const fs::path errFile = m_dir / "stderr";
        std::string command = std::string(QUILLFEN_REPORT_PROGRAM) + " compare";
        for (const std::string& arg : args) {
            command += " " + Quoted(arg);
        }
        command += " <" + Quoted(input) + " 2>" + Quoted(errFile.string());
        ShellRun run = RunShell(command);
        return {run.status, std::move(run.out), ReadFile(errFile)};
    }

    fs::path m_dir;
};

// The two deals of the saved comparison, without overpayments or a current deal.
DealComparisonInputs TwoDeals() {
    DealComparisonInputs in = SavedComparison();
    in.current.reset();
    in.overpayments = {};
    return in;
}

std::string ScenarioText(const DealComparisonInputs& in) {
    Scenario scenario;
    scenario.comparison = in;
    return WriteScenario(scenario);
}

double LevelPayment(double balance, double annualRate, int months) {
    const double r = annualRate / 1200.0;
    return balance * r / (1.0 - std::pow(1.0 + r, -months));
}

// The summary, the CSV and the report of the same two deals, read from a file.
TEST_F(CompareProgram, WritesEachFormatOfTheComparison) {
    const DealComparisonInputs in = TwoDeals();
    const fs::path file = Write("deals.json", ScenarioText(in));
    const DealComparison comparison = Compare(in);

    RunResult run = Run({file.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, DealComparisonText(comparison));
    // Row by row: the label, then each deal's value in its column (columns
    // are two or more blanks apart; an empty value shows nothing).
    const auto cells = [](const std::string& line) {
        std::vector<std::string> found;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t gap = line.find("  ", at);
            if (gap != at) {
                found.push_back(line.substr(at, gap - at));
            }
            at = gap == std::string::npos ? line.size() : line.find_first_not_of(' ', gap);
        }
        return found;
    };
    std::map<std::string, std::vector<std::string>> shown;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> found = cells(line);
        if (!found.empty()) {
            shown[found[0]] = found;
        }
    }
    for (const DealRow& row : DealComparisonRows(comparison)) {
        std::vector<std::string> expected = {row.label};
        std::copy_if(row.values.begin(), row.values.end(), std::back_inserter(expected),
                     [](const std::string& value) { return !value.empty(); });
        EXPECT_EQ(shown[row.label], expected);
    }
    EXPECT_EQ(shown["Monthly payment"],
              (std::vector<std::string>{"Monthly payment",
                                        FormatMoney(LevelPayment(200000.0, 4.19, 300), "£"),
                                        FormatMoney(LevelPayment(200000.0, 5.09, 300), "£")}));

    run = Run({file.string(), "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, DealComparisonCsv(comparison));

    const fs::path html = m_dir / "deals.htm";
    run = Run({"--format=html", "-o", html.string(), file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(html), DealComparisonHtml(comparison));
}

// Options alone, and standard input as the file.
TEST_F(CompareProgram, OptionsAloneOrOverAFileOnStandardInput) {
    RunResult run = Run({"--deal", "2-year fix,4.19,24,7.99,999", "--deal", "Tracker,0,0,5.09,0",
                         "--amount", "200000", "--years", "25", "--other-fees", "2-year fix:300",
                         "--erc", "2-year fix:2,1", "--currency", "pound"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, DealComparisonText(Compare(TwoDeals())));

    DealComparisonInputs in = TwoDeals();
    in.amount = 150000.0;
    const fs::path file = Write("deals.json", ScenarioText(TwoDeals()));
    run = Run({"-", "--amount", "150000"}, file.string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, DealComparisonText(Compare(in)));
}

// The report on A4 pages, titled as the report, with the APRC row.
TEST_F(CompareProgram, PdfIsTheReportOnPages) {
    const RunResult run =
        Run({Write("deals.json", ScenarioText(TwoDeals())).string(), "--format", "pdf"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(run.out.starts_with("%PDF-")) << run.out.substr(0, 20);
    const PdfText pdf = ReadPdfText(run.out);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, kDealReportTitle);
    // The APRC row of the table, read across as on paper.
    std::vector<std::string> row;
    for (const PdfPage& page : pdf.pages) {
        for (const PdfWord& word : page.words) {
            if (word.text == "APRC" && row.empty()) {
                for (const PdfWord& cell : LineOf(page, word)) {
                    row.push_back(cell.text);
                }
            }
        }
    }
    const DealComparison comparison = Compare(TwoDeals());
    EXPECT_EQ(row, (std::vector<std::string>{"APRC", AprcText(*comparison.outcomes[0].aprc),
                                             AprcText(*comparison.outcomes[1].aprc)}));
}

// A file that cannot be read is status 1 with its reason; a file that is not
// a comparison, and a bad argument, are status 2 with one line; nothing is
// written either way.
TEST_F(CompareProgram, FailuresGiveOneLineAndWriteNothing) {
    const fs::path target = m_dir / "deals.csv";
    const std::string good = ScenarioText(TwoDeals());
    std::string syntax = good;
    syntax.erase(syntax.find(",\n  \"comparison\""), 1); // the comma after "version": 1
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const fs::path bad = Write("bad.json", syntax);
    const fs::path plan = Write("plan.json", "{\"format\": \"quillfen-scenario\", \"version\": 1}");
    const fs::path typed =
        Write("typed.json", std::string(good).replace(good.find("200000.0"), 8, "\"200000\""));
    const Case cases[] = {
        {{(m_dir / "missing.json").string()},
         1,
         "quillfen-report: cannot read '" + (m_dir / "missing.json").string() +
             "': No such file or directory\n"},
        {{m_dir.string()},
         1,
         "quillfen-report: cannot read '" + m_dir.string() + "': it is a folder\n"},
        {{bad.string()},
         2,
         "quillfen-report: '" + bad.string() +
             "': line 4, column 14: not valid JSON: syntax error while parsing object - unexpected "
             "string literal; expected '}'\n"},
        {{typed.string()},
         2,
         "quillfen-report: '" + typed.string() +
             "': line 5, column 15: comparison.amount: must be a number, not a string\n"},
        {{plan.string()},
         2,
         "quillfen-report: '" + plan.string() + "': holds no deal comparison\n"},
        {{Write("deals.json", good).string(), "--horizon", "0"},
         2,
         "quillfen-report: --horizon: '0': must be between 1 and 300 months (the term)\n"},
        {{"--deal", "Fix,4,24,7"},
         2,
         "quillfen-report: --deal: 'Fix,4,24,7': is not NAME,RATE,MONTHS,REVERSION,FEE[,added]\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "csv", "-o", target.string()});
        const RunResult run = Run(args);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(target)) << c.err;
    }
}

// The lines of a run's output that start with `start`, the blanks between a
// table's columns shown as " | ".
std::vector<std::string> LinesStarting(const std::string& out, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start)) {
            continue;
        }
        for (std::size_t gap = line.find("  "); gap != std::string::npos;
             gap = line.find("  ", gap + 3)) {
            line.replace(gap, line.find_first_not_of(' ', gap) - gap, " | ");
        }
        found.push_back(line);
    }
    return found;
}

// Worked examples, end to end. A fix of 18 months on 100,000 over 10 years at
// 3 %, 5 % charges, no allowance, 1,000 overpaid in months 13 to 24: only
// months 13 to 18 are in the fix, 6 x 1,000 x 5 % = 300.00 charged in it;
// interest over 18 months 4,184.97 (a loop in the core tests), true cost
// 4,184.97 + 300.00 = 4,484.97.
TEST_F(CompareProgram, ChargesFallOnlyOnTheMonthsOfTheFix) {
    const RunResult run =
        Run({"--amount", "100000", "--years", "10", "--deal", "Fix,3,18,6,0", "--erc", "Fix:5,5",
             "--allowance", "Fix:0", "--overpay", "1000", "--from", "13", "--to", "24"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinesStarting(run.out, "Fees paid in the initial period"),
              (std::vector<std::string>{"Fees paid in the initial period | £300.00"}));
    EXPECT_EQ(LinesStarting(run.out, "True cost over 18 months"),
              (std::vector<std::string>{"True cost over 18 months | £4,484.97"}));
    EXPECT_EQ(LinesStarting(run.out, "Fix, year"),
              (std::vector<std::string>{"Fix, year 2: overpaid £6,000.00, above the allowance of "
                                        "£0.00; the early repayment charge is counted in its "
                                        "fees."}));
}

// Staying 3 months at 2 %, then A at 4 % whose 100 fee is added: month 4's
// interest is (197,961.31 + 100.00) x 4 % / 12 = 660.20, its payment the
// level payment of 198,061.31 over 237 months.
TEST_F(CompareProgram, AFeeAddedAfterStayingBearsInterest) {
    const RunResult run =
        Run({"--amount", "200000", "--years", "20", "--deal", "A,4,24,7,100,added", "--deal",
             "B,4.2,24,7,0", "--current", "2,3,6,1", "--after-fix", "best", "--horizon", "27",
             "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> month4 = LinesStarting(run.out, "\"Stay, then A\",4,");
    ASSERT_EQ(month4.size(), 1u) << run.out.substr(0, 400);
    const double payment = LevelPayment(198061.31, 4.0, 237);
    const std::string expected = "\"Stay, then A\",4,4," + FormatFixed2(payment) + ",660.20," +
                                 FormatFixed2(payment - 660.20) + ",100.00," +
                                 FormatFixed2(198061.31 - (payment - 660.20));
    EXPECT_TRUE(month4[0].starts_with(expected)) << month4[0] << "\n" << expected;
}

// The break-even lines follow the notes' first line; a next deal moves the
// 2-year fix.
TEST_F(CompareProgram, BreakEvenLinesAndTheNextDeal) {
    const std::vector<std::string> deals = {"--amount",  "200000",
                                            "--years",   "25",
                                            "--horizon", "60",
                                            "--deal",    "2-year,3.59,24,7.99,999",
                                            "--deal",    "5-year,4.29,60,7.99,0"};
    RunResult run = Run(deals);
    EXPECT_EQ(run.status, 0) << run.err;
    DealComparisonInputs in;
    in.amount = 200000.0;
    in.years = 25;
    in.horizonMonths = 60;
    in.deals.resize(2);
    in.deals[0].name = "2-year";
    in.deals[0].initialRate = 3.59;
    in.deals[0].initialMonths = 24;
    in.deals[0].reversionRate = 7.99;
    in.deals[0].productFee = 999.0;
    in.deals[1].name = "5-year";
    in.deals[1].initialRate = 4.29;
    in.deals[1].initialMonths = 60;
    in.deals[1].reversionRate = 7.99;
    const DealComparison comparison = Compare(in);
    ASSERT_EQ(comparison.nextDealBreakEvens.size(), 1u);
    EXPECT_EQ(LinesStarting(run.out, "Break-even for "),
              (std::vector<std::string>{
                  "Break-even for 2-year: a next deal at " +
                  NextDealRateText(*comparison.nextDealBreakEvens[0].rateHundredths) +
                  " from month 25"}));

    // The printable report and its pages carry the line as a note.
    const std::string line = "Break-even for 2-year: a next deal at " +
                             NextDealRateText(*comparison.nextDealBreakEvens[0].rateHundredths) +
                             " from month 25";
    std::vector<std::string> html = deals;
    html.insert(html.end(), {"--format", "html"});
    run = Run(html);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("<p>" + line + "</p>"), std::string::npos);
    std::vector<std::string> pdf = deals;
    pdf.insert(pdf.end(), {"--format", "pdf"});
    run = Run(pdf);
    EXPECT_EQ(run.status, 0) << run.err;
    const PdfText pages = ReadPdfText(run.out);
    ASSERT_EQ(pages.error, "");
    std::string words;
    for (const PdfPage& page : pages.pages) {
        for (const PdfWord& word : page.words) {
            words += word.text + " ";
        }
    }
    EXPECT_NE(words.find(line + " "), std::string::npos) << words;

    std::vector<std::string> moved = deals;
    moved.insert(moved.end(), {"--then", "4.5,999"});
    run = Run(moved);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinesStarting(run.out, "Rate  "),
              (std::vector<std::string>{"Rate | 3.59% for 24 months, then 4.5% | 4.29% for 60 "
                                        "months, then 7.99%"}));
}

TEST_F(CompareProgram, HelpSaysOptionsOverrideTheFile) {
    const RunResult run = Run({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage:\n  quillfen-report compare [FILE]")) << run.out;
    EXPECT_NE(run.out.find("Options\noverride its values"), std::string::npos) << run.out;
}

} // namespace
