// The installed program as a script sees it: its bytes on standard output,
// its exit statuses and its one-line errors.

#include <fcntl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "pdf_words.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/report_limits.h"
#include "report/schedule_csv.h"
#include "shell_run.h"

namespace fs = std::filesystem;

namespace {

// Runs the program through the shell: arguments may hold redirections, and
// prefix runs before it (e.g. "ulimit -f 1;").
RunResult RunProgram(const std::string& arguments, const std::string& prefix = "") {
    const fs::path errFile =
        fs::temp_directory_path() / ("quillfen-cli-err-" + std::to_string(::getpid()));
    const std::string command =
        prefix + std::string(QUILLFEN_REPORT_PROGRAM) + " " + arguments + " 2>" + errFile.string();
    ShellRun run = RunShell(command);
    RunResult result{run.status, std::move(run.out), {}};
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    result.err = text.str();
    fs::remove(errFile);
    return result;
}

TEST(ReportProgram, WritesTheReportBytesAndNothingElse) {
    const RunResult run = RunProgram("loan --years 40 --periodicity Weekly --amortization");
    CLoanCalculator calculator(250000.0, 8.0, 40, Weekly);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, calculator.BuildReport("$", true));
    EXPECT_EQ(run.err, "");
}

// A typed -0 is the report of 0, never "$-0.00" or "-0.00 %".
TEST(ReportProgram, MinusZeroIsZero) {
    const RunResult amount = RunProgram("loan --amount -0 --rate -0");
    EXPECT_EQ(amount.status, 0);
    EXPECT_EQ(amount.out, CLoanCalculator(0.0, 0.0, 15, Monthly).BuildReport("$", false));
    const RunResult down = RunProgram("mortgage --down -0 --rate -0.0");
    EXPECT_EQ(down.status, 0);
    EXPECT_EQ(down.out,
              CMortgagePaymentCalculator(150000.0, 0.0, 20, Monthly, 0.0).BuildReport("$", false));
}

// Only a PDF loads Qt: every other call maps no Qt library, so that it starts
// as fast as any small tool (the loader's own log says what it maps).
TEST(ReportProgram, OnlyAPdfLoadsQt) {
    const struct {
        const char* arguments;
        bool loadsQt;
    } cases[] = {
        {"--version", false},
        {"loan --amortization", false},
        {"mortgage --format csv", false},
        {"plan --overpay 100", false},
        {"plan --format html", false},
        {"solve overpayment --by 120", false},
        {"loan --format pdf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = RunProgram(c.arguments, "LD_DEBUG=libs ");
        EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
        EXPECT_EQ(run.err.find("libquillfen-pdf") != std::string::npos, c.loadsQt);
        EXPECT_EQ(run.err.find("libQt6Core") != std::string::npos, c.loadsQt);
        EXPECT_EQ(run.err.find("libQt6Gui") != std::string::npos, c.loadsQt);
    }
}

TEST(ReportProgram, BadArgumentsGiveOneLineStatus2AndNoOutput) {
    const RunResult run = RunProgram("mortgage --rate 5%");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--rate"), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(ReportProgram, HelpPrintsUsage) {
    const RunResult run = RunProgram("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("quillfen-report loan"), std::string::npos);
    EXPECT_NE(run.out.find("quillfen-report mortgage"), std::string::npos);
    EXPECT_NE(run.out.find("quillfen-report compare"), std::string::npos);
}

TEST(ReportProgram, WritesToAFileOrFailsWithTheReason) {
    const fs::path dir = fs::temp_directory_path() / ("quillfen-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "mortgage.htm";

    RunResult run = RunProgram("mortgage --output " + target.string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    std::ifstream file(target, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    CMortgagePaymentCalculator calculator(150000.0, 5.0, 20, Monthly, 15.0);
    EXPECT_EQ(bytes.str(), calculator.BuildReport("$", false));

    run = RunProgram("mortgage --output " + (dir / "no" / "such" / "folder.htm").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    fs::remove_all(dir);
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A folder of its own for each test, removed afterwards.
class ReportProgramFiles : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/quillfen-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_dir = name;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

TEST(ReportProgram, CsvIsTheScheduleRowByRow) {
    const RunResult run = RunProgram("mortgage --format csv");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ScheduleCsv(ComputeAgreedPlan(DefaultMortgageTerms())));
    // As a spreadsheet reads it: a header, then 240 monthly rows of 8 fields.
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "Period,Year,Annual rate %,Payment,Interest,Principal,Overpayment,Balance\r");
    std::getline(lines, line);
    EXPECT_EQ(line, "1,1,5,841.44,531.25,310.19,0.00,127189.81\r");
    int rows = 1;
    std::string last = line;
    while (std::getline(lines, line)) {
        ++rows;
        last = line;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7) << line;
    }
    EXPECT_EQ(rows, 240);
    EXPECT_TRUE(last.starts_with("240,20,5,841.44,")) << last;
    EXPECT_TRUE(last.ends_with(",0.00,0.00\r")) << last;
}

TEST(ReportProgram, PdfGoesToAPipeWithTheReportsFigures) {
    const RunResult run = RunProgram("mortgage --amortization --format pdf");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(run.out.starts_with("%PDF-")) << run.out.substr(0, 20);
    EXPECT_TRUE(run.out.ends_with("%%EOF\n"));

    const PdfText pdf = ReadPdfText(run.out);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, "Mortgage Payment Report");
    std::string text;
    for (const PdfPage& page : pdf.pages) {
        for (const PdfWord& word : page.words) {
            text += word.text + " ";
        }
    }
    EXPECT_NE(text.find("Mortgage Payment Report"), std::string::npos);
    EXPECT_NE(text.find("$841.44"), std::string::npos);
    EXPECT_NE(text.find("$201946.46"), std::string::npos);
}

TEST(ReportProgram, APdfIsNotWrittenToATerminal) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    for (const std::string& target : {"> " + terminal, "-o " + terminal}) {
        const RunResult run = RunProgram("mortgage --format pdf " + target);
        EXPECT_EQ(run.status, 2) << target;
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find("terminal"), std::string::npos) << run.err;
    }
    // Text formats go to a terminal as they always have.
    EXPECT_EQ(RunProgram("mortgage --format csv > " + terminal).status, 0);
    ::close(master);
}

TEST(ReportProgram, TheSizeCheckIsThePages) {
    const RunResult run = RunProgram("loan --years 472 --periodicity Weekly --amortization");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillfen-report: " + ReportTooLargeMessage(true) + "\n");
}

// A loan of no years has no payment to make: refused before anything is
// written, as the pages refuse it.
TEST_F(ReportProgramFiles, ALengthUnderAYearIsRefusedAndNothingWritten) {
    const struct {
        std::string arguments;
        std::string refusal;
    } cases[] = {
        {"loan --years 0", "--years: '0': must be at least 1 year"},
        {"mortgage --years=-5 --format pdf", "--years: '-5': must be at least 1 year"},
        {"mortgage --years 0 --format csv", "--years: '0': must be at least 1 year"},
    };
    for (const auto& c : cases) {
        const RunResult toOutput = RunProgram(c.arguments);
        EXPECT_EQ(toOutput.status, 2) << c.arguments;
        EXPECT_EQ(toOutput.out, "") << c.arguments;
        EXPECT_EQ(toOutput.err, "quillfen-report: " + c.refusal + "\n");
        const RunResult toFile = RunProgram(c.arguments + " -o " + PathOf("report"));
        EXPECT_EQ(toFile.status, 2) << c.arguments;
        EXPECT_EQ(toFile.err, "quillfen-report: " + c.refusal + "\n");
    }
    EXPECT_TRUE(Entries().empty());
}

// A FIFO whose reader stops early is a failed write, named as any other; on
// standard output a reader that stops (`| head`) ends the tool by SIGPIPE
// without a word, as every Unix tool ends.
TEST_F(ReportProgramFiles, AReaderThatStopsEarly) {
    const std::string fifo = PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string longReport = "loan --years 40 --periodicity Weekly --amortization";
    const RunResult toFifo =
        RunProgram(longReport + " -o " + fifo, "head -c 10 " + fifo + " >/dev/null & ");
    EXPECT_EQ(toFifo.status, 1);
    EXPECT_EQ(toFifo.err, "quillfen-report: cannot write '" + fifo + "': Broken pipe\n");

    const std::string status = PathOf("status");
    const std::string err = PathOf("err");
    const ShellRun piped = RunShell("{ " + std::string(QUILLFEN_REPORT_PROGRAM) + " " + longReport +
                                    " 2>" + err + "; echo $? >" + status + "; } | head -c 10");
    EXPECT_EQ(piped.out,
              CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true).substr(0, 10));
    EXPECT_EQ(ReadFile(status), "141\n");
    EXPECT_EQ(ReadFile(err), "");
}

TEST(ReportProgram, EchoedArgumentsStayOnOneLine) {
    const RunResult run = RunProgram("loan --currency \"$(printf 'a\\nb\\033[2J')\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(
        run.err,
        "quillfen-report: --currency: 'a\\nb\\x1b[2J': is not a currency (dollar, euro, pound)\n");
}

TEST_F(ReportProgramFiles, FoldersAreNamedAsFolders) {
    fs::create_directory(m_dir / "dir");
    for (const std::string& target : {PathOf("dir"), PathOf("dir/"), PathOf("dir/.")}) {
        const RunResult run = RunProgram("mortgage -o " + target);
        EXPECT_EQ(run.status, 1) << target;
        EXPECT_EQ(run.err, "quillfen-report: cannot write '" + target + "': it is a folder\n");
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"dir"});
    EXPECT_TRUE(fs::is_empty(m_dir / "dir"));
}

TEST_F(ReportProgramFiles, FileSizeLimitIsAnErrorNotASilentDeath) {
    const std::string target = PathOf("report.htm");
    { std::ofstream(target) << "old report"; }
    const RunResult run = RunProgram(
        "loan --years 40 --periodicity Weekly --amortization -o " + target, "ulimit -f 1; ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillfen-report: cannot write '" + target + "': File too large\n");
    EXPECT_EQ(ReadFile(target), "old report");
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.htm"});
}

TEST_F(ReportProgramFiles, ALinkToStandardOutputWritesThere) {
    fs::create_symlink("/dev/stdout", m_dir / "out");
    const RunResult run = RunProgram("mortgage --format csv -o " + PathOf("out") + " | cat");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ScheduleCsv(ComputeAgreedPlan(DefaultMortgageTerms())));
    EXPECT_TRUE(fs::is_symlink(m_dir / "out"));
}

TEST_F(ReportProgramFiles, EachFormatToAFile) {
    const struct {
        const char* format;
        const char* starts;
    } cases[] = {{"html", "<html>"}, {"csv", "Period,Year,"}, {"pdf", "%PDF-"}};
    for (const auto& c : cases) {
        const std::string target = PathOf(std::string("report.") + c.format);
        const RunResult run =
            RunProgram(std::string("loan --format ") + c.format + " -o " + target);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(ReadFile(target).starts_with(c.starts)) << c.format;
    }
}

// The user guide's worked examples: each figure the guide quotes is what the
// program writes for the command the guide gives for that example.
TEST(ReportProgram, TheGuidesWorkedExamplesAreTheProgramsFigures) {
    std::string guide = ReadFile(QUILLFEN_USER_GUIDE);
    ASSERT_FALSE(guide.empty());
    for (const auto& [entity, text] : {std::pair<std::string, std::string>{"&pound;", "\u00a3"},
                                       {"&nbsp;", " "},
                                       {"&quot;", "\""}}) {
        for (std::size_t at; (at = guide.find(entity)) != std::string::npos;) {
            guide.replace(at, entity.size(), text);
        }
    }
    const struct {
        const char* command; // as the guide gives it, without the program's name
        std::vector<std::string> figures;
    } examples[] = {
        {"mortgage --price 150000 --down 15 --years 20 --rate 5",
         {"$22500.00", "$127500.00", "$841.44", "$201946.46", "$74446.46"}},
        {"loan --amount 250000 --years 15 --rate 8", {"$2389.13", "$430043.44", "$180043.44"}},
        {"plan --price 250000 --down 10 --years 25 --rate 4.5 --overpay 200 --start 2027-01-15 "
         "--currency pound",
         {"\u00a31,250.62", "June 2046", "January 2052", "\u00a337,457.60", "5 years 7 months"}},
        {"compare --amount 200000 --years 25 --horizon 60 --deal \"Two-year fix,3.89,24,7.49,999\" "
         "--deal \"Five-year fix,4.19,60,7.49,0\"",
         {"\u00a357,826.64", "\u00a339,395.12", "7.0%", "6.2%"}},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.command);
        EXPECT_NE(guide.find(std::string("quillfen-report ") + example.command + "\n"),
                  std::string::npos);
        const RunResult run = RunProgram(example.command);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& figure : example.figures) {
            EXPECT_NE(guide.find("<b>" + figure + "</b>"), std::string::npos) << figure;
            EXPECT_NE(run.out.find(figure), std::string::npos) << figure;
        }
    }
}

} // namespace
