// `quillfen-report plan`: its options reach the plan, every bad argument is
// refused in one line that names it, and the program writes exactly the
// requested output or nothing.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/plan_command.h"
#include "pdf_words.h"
#include "plan/repayment_plan.h"
#include "report/plan_report_html.h"
#include "report/plan_summary_text.h"
#include "report/schedule_csv.h"
#include "shell_run.h"

namespace fs = std::filesystem;

namespace {

ParsedPlanCommand ParsePlan(std::vector<std::string_view> args) {
    return ParsePlanCommand(args);
}

RepaymentPlan Compute(const LoanTerms& terms, const PlanExtras& extras) {
    return std::get<RepaymentPlan>(ComputeRepaymentPlan(terms, extras));
}

TEST(ParsePlanCommand, OptionsReachThePlan) {
    const auto request = std::get<PlanRequest>(ParsePlan({"--amount",
                                                          "180000",
                                                          "--years=25",
                                                          "--rate",
                                                          "4.5",
                                                          "--periodicity",
                                                          "Bi-weekly",
                                                          "--overpay",
                                                          "50",
                                                          "--from",
                                                          "27",
                                                          "--to=260",
                                                          "--lump",
                                                          "52:5000",
                                                          "--lump",
                                                          "10:250.5",
                                                          "--rate-from",
                                                          "53:6.25",
                                                          "--interest-only",
                                                          "30000",
                                                          "--lower-payment",
                                                          "--pennies",
                                                          "--allowance",
                                                          "10",
                                                          "--allowance-years",
                                                          "2",
                                                          "--currency",
                                                          "pound",
                                                          "--format",
                                                          "csv",
                                                          "-o",
                                                          "plan.csv"}));
    EXPECT_EQ(request.terms.kind, LoanKind::Loan);
    EXPECT_EQ(request.terms.amount, 180000.0);
    EXPECT_EQ(request.terms.years, 25);
    EXPECT_EQ(request.terms.annualRate, 4.5);
    EXPECT_EQ(request.terms.periodicity, BiWeekly);
    EXPECT_EQ(request.terms.currency, "pound");
    const PlanExtras& extras = request.extras;
    EXPECT_EQ(extras.overpayment, 50.0);
    EXPECT_EQ(extras.overpaymentFrom, 27);
    EXPECT_EQ(extras.overpaymentTo, 260);
    ASSERT_EQ(extras.lumpSums.size(), 2u);
    EXPECT_EQ(extras.lumpSums[1].period, 10);
    EXPECT_EQ(extras.lumpSums[1].amount, 250.5);
    ASSERT_EQ(extras.rateChanges.size(), 1u);
    EXPECT_EQ(extras.rateChanges[0].period, 53);
    EXPECT_EQ(extras.rateChanges[0].annualRate, 6.25);
    EXPECT_EQ(extras.interestOnly, 30000.0);
    EXPECT_EQ(extras.mode, OverpaymentMode::LowerPayment);
    EXPECT_TRUE(extras.wholePennies);
    EXPECT_EQ(extras.allowancePercent, 10.0);
    EXPECT_EQ(extras.allowanceYears, 2);
    EXPECT_EQ(request.output.format, DocumentFormat::Csv);
    EXPECT_EQ(request.output.path, "plan.csv");
    EXPECT_EQ(std::get<std::string>(BuildRequestedPlan(request)),
              ScheduleCsv(Compute(request.terms, extras).plan));
}

// Without --price or --down a plan is for the loan's defaults; with either,
// for the mortgage's, paid monthly. The default output is the summary.
TEST(ParsePlanCommand, DefaultsAreThoseOfThePages) {
    const auto loan = std::get<PlanRequest>(ParsePlan({}));
    EXPECT_EQ(loan.output.format, DocumentFormat::Text);
    EXPECT_EQ(std::get<std::string>(BuildRequestedPlan(loan)),
              PlanSummaryText(Compute(DefaultLoanTerms(), {})));

    const auto mortgage = std::get<PlanRequest>(ParsePlan({"--down", "25", "--format", "html"}));
    LoanTerms terms = DefaultMortgageTerms();
    terms.percentDown = 25.0;
    EXPECT_EQ(std::get<std::string>(BuildRequestedPlan(mortgage)),
              PlanReportHtml(Compute(terms, {})));
    EXPECT_EQ(mortgage.extras.mode, OverpaymentMode::ShortenTerm);
}

struct BadPlan {
    std::vector<std::string_view> args;
    const char* message;
};

// Each bad argument gives one line naming it, as typed, before anything is
// computed or written.
TEST(ParsePlanCommand, BadArgumentsAreNamedInOneLine) {
    const BadPlan cases[] = {
        {{"--rate", "5%"}, "--rate: '5%': is not a number"},
        {{"--amount", "1e999"}, "--amount: '1e999': is out of range"},
        {{"--years", "99999999999"},
         "--years: '99999999999': is not a whole number of years in range"},
        {{"--periodicity", "Daily"},
         "--periodicity: 'Daily': is not a periodicity (Weekly, Bi-weekly, Monthly, Bi-monthly, "
         "Quarterly, Semi-annually, Annual)"},
        {{"--currency", "yen"}, "--currency: 'yen': is not a currency (dollar, euro, pound)"},
        {{"--overpay", "ten"}, "--overpay: 'ten': is not a number"},
        {{"--overpay", "10", "--from", "1.5"}, "--from: '1.5': is not a period number"},
        {{"--lump", "5000"}, "--lump: '5000': is not PERIOD:AMOUNT"},
        {{"--lump", "12:"}, "--lump: '12:': is not PERIOD:AMOUNT"},
        {{"--rate-from", "x:5"}, "--rate-from: 'x:5': is not PERIOD:RATE"},
        // A number too large to hold is out of range, as for every number option.
        {{"--lump", "24:1e400"}, "--lump: '24:1e400': is out of range"},
        {{"--lump", "24:-1e400"}, "--lump: '24:-1e400': is out of range"},
        {{"--rate-from", "25:1e400"}, "--rate-from: '25:1e400': is out of range"},
        {{"--lump", "24:inf"}, "--lump: '24:inf': is out of range"},
        {{"--lump", "24:nan"}, "--lump: '24:nan': is not PERIOD:AMOUNT"},
        {{"--lump", "1e400"}, "--lump: '1e400': is not PERIOD:AMOUNT"},
        {{"--format", "xlsx"}, "--format: 'xlsx': is not a format (text, csv, html, pdf)"},
        {{"--to", "12"}, "--to: needs --overpay"},
        {{"--price", "200000", "--amount", "5"},
         "--price: a mortgage states its price, not --amount"},
        {{"--down", "10", "--periodicity", "Weekly"},
         "--periodicity: a mortgage (--price, --down) is paid monthly"},
        {{"--pennies=yes"}, "--pennies: takes no value"},
        {{"--output"}, "--output: missing value"},
        {{"-o", ""}, "-o: the file name is empty"},
        {{"--amortization"}, "--amortization: unknown option for plan (see --help)"},
        {{"--rate", "1\n2\x1b[31m"}, "--rate: '1\\n2\\x1b[31m': is not a number"},
        {{"--allowance", "10", "--allowance-years", "two"},
         "--allowance-years: 'two': is not a whole number of years in range"},
        {{"--allowance-years", "2"}, "--allowance-years: needs --allowance"},
    };
    for (const BadPlan& c : cases) {
        const ParsedPlanCommand parsed = ParsePlan(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

// Inputs that read well but make no plan are refused by the engine; the line
// names the option and the text that gave the input.
TEST(BuildRequestedPlan, RefusalsNameTheArgumentAsTyped) {
    const BadPlan cases[] = {
        {{"--lump", "24:1000", "--lump", "400:100"},
         "--lump: '400:100': period 400 is outside the term (periods 1 to 180)"},
        {{"--rate-from", "0:5"},
         "--rate-from: '0:5': period 0 is outside the term (periods 1 to 180)"},
        {{"--rate-from", "12:5", "--rate-from", "12:6"},
         "--rate-from: '12:6': period 12 already has a rate change"},
        {{"--rate-from", "12:-150"}, "--rate-from: '12:-150': the rate must be more than -100"},
        {{"--overpay", "-5"}, "--overpay: '-5': must not be negative"},
        {{"--overpay", "5", "--from", "50", "--to", "49"},
         "--to: '49': period 49 is before the first overpayment period, 50"},
        {{"--interest-only", "250000.01"},
         "--interest-only: '250000.01': is more than the sum financed (250000.00)"},
        {{"--price", "100000", "--interest-only", "90000"},
         "--interest-only: '90000': is more than the sum financed (85000.00)"},
        {{"--years", "0"}, "--years: '0': must be at least 1 year"},
        {{"--years", "80000", "--periodicity", "Weekly"},
         "--years: '80000': gives more than 4000000 payment periods"},
        {{"--down", "100"}, "--down: '100': must be at least 0 and less than 100"},
        {{"--amount", "-1"}, "--amount: '-1': must be more than 0"},
        {{"--amount", "1e308", "--rate", "100"},
         "--amount: '1e308': is too large: the figures overflow"},
        {{"--price", "1e308"}, "--price: '1e308': is too large: the figures overflow"},
        {{"--allowance", "150"}, "--allowance: '150': must not be more than 100"},
        {{"--allowance", "10", "--allowance-years", "0"},
         "--allowance-years: '0': must be at least 1"},
        {{"--years", "500", "--periodicity", "Weekly", "--format", "html"},
         "--years: '500': gives a schedule too long for a printable plan (more than 25,000 rows); "
         "use --format csv"},
    };
    for (const BadPlan& c : cases) {
        const auto request = std::get<PlanRequest>(ParsePlan(c.args));
        const auto built = BuildRequestedPlan(request);
        ASSERT_TRUE(std::holds_alternative<UsageError>(built)) << c.message;
        EXPECT_EQ(std::get<UsageError>(built).message, c.message);
    }
}

// Runs the installed program with exactly these arguments (no shell between).
RunResult RunPlan(const std::vector<std::string>& args) {
    const fs::path errFile =
        fs::temp_directory_path() / ("quillfen-plan-err-" + std::to_string(::getpid()));
    int out[2];
    if (::pipe(out) != 0) {
        return {-1, {}, {}};
    }
    std::vector<char*> argv;
    std::string program = QUILLFEN_REPORT_PROGRAM;
    std::string plan = "plan";
    argv.push_back(program.data());
    argv.push_back(plan.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, 2);
        ::close(out[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    RunResult result{-1, {}, {}};
    std::array<char, 65536> buffer{};
    ssize_t got;
    while ((got = ::read(out[0], buffer.data(), buffer.size())) > 0) {
        result.out.append(buffer.data(), std::size_t(got));
    }
    ::close(out[0]);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.err = ReadFile(errFile);
    fs::remove(errFile);
    return result;
}

TEST(PlanProgram, WritesTheRequestedFormat) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = 40;
    terms.periodicity = Weekly;
    PlanExtras extras;
    extras.overpayment = 20.0;
    extras.rateChanges = {{105, 6.5}};

    RunResult run = RunPlan({"--years", "40", "--periodicity", "Weekly", "--overpay", "20",
                             "--rate-from", "105:6.5", "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ScheduleCsv(Compute(terms, extras).plan));

    run = RunPlan(
        {"--years", "40", "--periodicity", "Weekly", "--overpay", "20", "--rate-from", "105:6.5"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, PlanSummaryText(Compute(terms, extras)));

    run = RunPlan({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillfen-report plan"), std::string::npos);
}

// The printable plan on A4 pages, titled as the plan report, with its figures.
TEST(PlanProgram, PdfIsThePlanReportOnPages) {
    const RunResult run = RunPlan({"--overpay", "200", "--format", "pdf"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(run.out.starts_with("%PDF-")) << run.out.substr(0, 20);
    const PdfText pdf = ReadPdfText(run.out);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, kPlanReportTitle);
    std::string text;
    for (const PdfPage& page : pdf.pages) {
        for (const PdfWord& word : page.words) {
            text += word.text + " ";
        }
    }
    EXPECT_NE(text.find("$2,389.13"), std::string::npos) << text.substr(0, 400);
}

TEST(PlanProgram, BadArgumentsGiveOneLineStatus2AndNothingWritten) {
    const fs::path dir =
        fs::temp_directory_path() / ("quillfen-plan-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "plan.htm";
    const std::vector<std::vector<std::string>> cases = {
        {"--lump", "999:5", "--format", "html", "-o", target.string()},
        {"--rate", "5\nsecond line", "-o", target.string()},
        {"--format", "pdf", "--overpay", "-1", "--output", target.string()},
        {"--output", target.string(), "stray"},
    };
    for (const std::vector<std::string>& args : cases) {
        const RunResult run = RunPlan(args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("quillfen-report: "));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(fs::exists(target));
    }
    fs::remove_all(dir);
}

TEST(PlanProgram, WritesToAFileOrFailsWithTheReason) {
    const fs::path dir =
        fs::temp_directory_path() / ("quillfen-plan-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "plan.htm";

    RunResult run = RunPlan({"--price", "200000", "--overpay", "100", "--currency", "pound",
                             "--format", "html", "-o", target.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    LoanTerms terms = DefaultMortgageTerms();
    terms.amount = 200000.0;
    terms.currency = "pound";
    PlanExtras extras;
    extras.overpayment = 100.0;
    EXPECT_EQ(ReadFile(target), PlanReportHtml(Compute(terms, extras)));

    run = RunPlan({"--output", (dir / "no" / "such" / "folder.csv").string(), "--format", "csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    fs::remove_all(dir);
}

} // namespace

namespace {

// A payment the borrower chooses holds through a rate change and ends the
// loan early; one of 0 or less is refused naming --payment.
TEST(BuildRequestedPlan, AChosenPaymentHoldsThroughRateChanges) {
    const auto request = std::get<PlanRequest>(
        ParsePlan({"--amount", "200000", "--years", "25", "--rate", "4.5", "--payment", "1300",
                   "--rate-from", "61:6.5", "--format", "csv"}));
    const auto built = BuildRequestedPlan(request);
    ASSERT_TRUE(std::holds_alternative<std::string>(built));
    std::istringstream rows(std::get<std::string>(built));
    std::string row;
    std::getline(rows, row); // the header
    int periods = 0;
    std::vector<std::string> lines;
    while (std::getline(rows, row)) {
        if (!row.empty() && std::isdigit(static_cast<unsigned char>(row[0]))) {
            lines.push_back(row);
        }
    }
    // By hand: £1,300 a month at 4.5 % for 60 months, then 6.5 %.
    double balance = 200000;
    while (balance > 0) {
        ++periods;
        balance += balance * ((periods <= 60 ? 4.5 : 6.5) / 1200) - 1300;
    }
    ASSERT_EQ(static_cast<int>(lines.size()), periods);
    EXPECT_NE(lines[100].find(",1300.00,"), std::string::npos) << lines[100];

    const auto refused = BuildRequestedPlan(std::get<PlanRequest>(ParsePlan({"--payment", "0"})));
    ASSERT_TRUE(std::holds_alternative<UsageError>(refused));
    EXPECT_EQ(std::get<UsageError>(refused).message, "--payment: '0': must be more than 0");
}

} // namespace

namespace {

// Dates in place of periods, once --start says when the money is lent; each
// refusal names the argument as typed.
TEST(ParsePlanCommand, DatesStandForTheirPayments) {
    const auto request = std::get<PlanRequest>(
        ParsePlan({"--start",     "2025-03-15",   "--years",          "25",
                   "--overpay",   "200",          "--from",           "2025-06",
                   "--to",        "2030-03-16",   "--lump",           "2026-12:5000",
                   "--rate-from", "2027-04:7.49", "--interest",       "daily",
                   "--allowance", "10",           "--allowance-year", "calendar"}));
    EXPECT_EQ(request.extras.startDate, (CalendarDate{2025, 3, 15}));
    EXPECT_EQ(request.extras.overpaymentFrom, 3); // 15 June 2025
    EXPECT_EQ(request.extras.overpaymentTo, 61);  // 15 April 2030, the first on or after 16 March
    ASSERT_EQ(request.extras.lumpSums.size(), 1u);
    EXPECT_EQ(request.extras.lumpSums[0].period, 21); // 15 December 2026
    EXPECT_EQ(request.extras.lumpSums[0].amount, 5000.0);
    EXPECT_EQ(request.extras.rateChanges[0].period, 25);
    EXPECT_EQ(request.extras.interestBasis, InterestBasis::Daily);
    EXPECT_EQ(request.extras.allowanceYear, AllowanceYear::Calendar);
    EXPECT_FALSE(request.extras.wholePennies);
    EXPECT_EQ(request.extras.rounding, Rounding::Nearest);

    // Each basis and rounding by its name; a rounding counts in whole pennies.
    const struct {
        std::string_view basis, rounding;
        InterestBasis expectedBasis;
        Rounding expectedRounding;
    } named[] = {{"monthly", "nearest", InterestBasis::PerPeriod, Rounding::Nearest},
                 {"daily", "down", InterestBasis::Daily, Rounding::Down},
                 {"daily-actual", "up", InterestBasis::DailyActual, Rounding::Up},
                 {"annual-rest", "down", InterestBasis::AnnualRest, Rounding::Down}};
    for (const auto& c : named) {
        const auto one = std::get<PlanRequest>(
            ParsePlan({"--start", "2025-03-15", "--interest", c.basis, "--rounding", c.rounding}));
        EXPECT_EQ(one.extras.interestBasis, c.expectedBasis) << c.basis;
        EXPECT_EQ(one.extras.rounding, c.expectedRounding) << c.rounding;
        EXPECT_TRUE(one.extras.wholePennies) << c.rounding;
    }

    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } refused[] = {
        {{"--lump", "2026-12:5000"},
         "--lump: '2026-12:5000': a date needs --start, the day the money is lent"},
        {{"--start", "2025-02-29"}, "--start: '2025-02-29': is not a date (YYYY-MM-DD)"},
        {{"--start", "2025-03"}, "--start: '2025-03': is not a date (YYYY-MM-DD)"},
        {{"--start", "2025-03-15", "--lump", "2025-13:5"},
         "--lump: '2025-13:5': is not a date (YYYY-MM-DD, or YYYY-MM for a month)"},
        {{"--start", "2025-03-15", "--lump", "2025-03:5"},
         "--lump: '2025-03:5': 2025-03 is before the first payment (15 April 2025)"},
        {{"--start", "2025-03-15", "--years", "1", "--rate-from", "2026-04:5"},
         "--rate-from: '2026-04:5': 2026-04 is after the last payment (15 March 2026)"},
        {{"--start", "2025-03-15", "--lump", "2026-04-01:x"},
         "--lump: '2026-04-01:x': is not PERIOD:AMOUNT"},
        {{"--interest", "weekly"},
         "--interest: 'weekly': is not monthly, daily, daily-actual or annual-rest"},
        {{"--interest", "Daily"},
         "--interest: 'Daily': is not monthly, daily, daily-actual or annual-rest"},
        {{"--rounding", "half-even"}, "--rounding: 'half-even': is not nearest, down or up"},
        {{"--rounding"}, "--rounding: missing value"},
        {{"--format", "statement"},
         "--format statement: needs --year N, the year of the statement"},
        {{"--year", "2"}, "--year: needs --format statement"},
    };
    for (const auto& c : refused) {
        const ParsedPlanCommand parsed = ParsePlan(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
    // Refused once the plan is checked: named by its option.
    const auto daily =
        BuildRequestedPlan(std::get<PlanRequest>(ParsePlan({"--interest", "daily"})));
    EXPECT_EQ(
        std::get<UsageError>(daily).message,
        "--interest: 'daily': daily interest needs a start date, to count the days of each period");
    const auto dailyActual =
        BuildRequestedPlan(std::get<PlanRequest>(ParsePlan({"--interest", "daily-actual"})));
    EXPECT_EQ(std::get<UsageError>(dailyActual).message,
              "--interest: 'daily-actual': daily interest needs a start date, to count the days "
              "of each period");
    // An annual rest counts loan years, not days: no start date is needed.
    EXPECT_TRUE(std::holds_alternative<std::string>(
        BuildRequestedPlan(std::get<PlanRequest>(ParsePlan({"--interest", "annual-rest"})))));
    const auto year = BuildRequestedPlan(std::get<PlanRequest>(
        ParsePlan({"--start", "2025-03-15", "--format", "statement", "--year", "16"})));
    EXPECT_EQ(std::get<UsageError>(year).message,
              "--year: '16': year 16 is not a year of the plan (years 1 to 15)");
}

} // namespace

namespace {

// A file another user may write, in a folder that takes no new file: the
// program refuses on one line, whatever limit the write would have run into,
// and the file keeps every byte.
TEST(PlanProgram, AFileWhoseFolderTakesNoNewFileIsKept) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs root to write as another user";
    }
    const fs::path dir =
        fs::temp_directory_path() / ("quillfen-kept-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "f";
    const std::string old(20000, 'o');
    std::ofstream(target, std::ios::binary) << old;
    fs::permissions(target, fs::perms(0666));
    fs::permissions(dir, fs::perms(0755));
    const std::string command = "ulimit -f 8; setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                std::string(QUILLFEN_REPORT_PROGRAM) +
                                " plan --years 40 --periodicity Weekly --format csv -o " +
                                target.string() + " 2>&1";
    const ShellRun run = RunShell(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "quillfen-report: cannot write '" + target.string() +
                           "': its folder does not allow a new file to be written safely next to "
                           "it; the file is unchanged\n");
    EXPECT_EQ(ReadFile(target), old);
    fs::remove_all(dir);
}

} // namespace

namespace {

// Standard output over the file-size limit: the one-line error of a file, exit 1.
TEST(PlanProgram, StandardOutputOverTheSizeLimitIsAnError) {
    const fs::path out =
        fs::temp_directory_path() / ("quillfen-limit-" + std::to_string(::getpid()));
    const ShellRun run =
        RunShell("ulimit -f 8; " + std::string(QUILLFEN_REPORT_PROGRAM) +
                 " plan --years 40 --periodicity Weekly --format csv 2>&1 >" + out.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "quillfen-report: cannot write to standard output: File too large\n");
    fs::remove(out);
}

} // namespace

namespace {

// Figures that would overflow are refused naming the argument given, and
// nothing is written: never "inf" or "nan" in a file that exits 0.
TEST(PlanProgram, OverflowingFiguresNameTheArgumentGiven) {
    const std::string program = QUILLFEN_REPORT_PROGRAM;
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"loan --rate 1e308 --years 1 --format csv",
         "quillfen-report: --rate: '1e308': is too large: the figures overflow\n"},
        {"mortgage --price 1e308",
         "quillfen-report: --price: '1e308': is too large: the figures overflow\n"},
        {"loan --rate 1e5 --years 40 --amortization",
         "quillfen-report: --rate: '1e5': is too large: the figures overflow\n"},
        {"plan --rate 1e308",
         "quillfen-report: --rate: '1e308': is too large: the figures overflow\n"},
        // Only the totals overflow: the payment and every row are finite.
        {"loan --amount 1.2e308",
         "quillfen-report: --amount: '1.2e308': is too large: the figures overflow\n"},
        {"loan --amount 1.2e308 --periodicity Weekly --format csv",
         "quillfen-report: --amount: '1.2e308': is too large: the figures overflow\n"},
        {"loan --amount 1.7976931348623157e308 --years 1",
         "quillfen-report: --amount: '1.7976931348623157e308': is too large: the figures "
         "overflow\n"},
        {"plan --amount 1.2e308",
         "quillfen-report: --amount: '1.2e308': is too large: the figures overflow\n"},
        // The input that overflows is named, never a default nobody typed.
        {"loan --rate 1.7976931348623157e308",
         "quillfen-report: --rate: '1.7976931348623157e308': is too large: the figures "
         "overflow\n"},
        {"loan --rate 1e304",
         "quillfen-report: --rate: '1e304': is too large: the figures overflow\n"},
        {"mortgage --down 1e308",
         "quillfen-report: --down: '1e308': is too large: the figures overflow\n"},
        {"mortgage --down -1e308",
         "quillfen-report: --down: '-1e308': is too large: the figures overflow\n"},
        {"mortgage --down -1e305",
         "quillfen-report: --down: '-1e305': is too large: the figures overflow\n"},
        {"mortgage --rate 1.7976931348623157e308",
         "quillfen-report: --rate: '1.7976931348623157e308': is too large: the figures "
         "overflow\n"},
        {"plan --rate 1.7976931348623157e308",
         "quillfen-report: --rate: '1.7976931348623157e308': is too large: the figures "
         "overflow\n"},
    };
    for (const auto& c : cases) {
        const ShellRun run = RunShell(program + " " + c.args + " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.out, c.message);
        const ShellRun out = RunShell(program + " " + c.args + " 2>/dev/null");
        EXPECT_EQ(out.out, "") << c.args;
    }
}

} // namespace
