// The one file writer, by what it leaves on disk: each kind of target it may
// be given, the bytes that arrive, what the path is afterwards, and that no
// temporary is ever left. Every write runs in a child process, so that the
// limits, the user and the signals of a case stay with that case.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fileio/interrupt_cleanup.h"
#include "fileio/safe_file_write.h"

namespace fs = std::filesystem;

namespace {

const std::string kNew = std::string("<html>\n\x80\xa4\xff", 10) + std::string(1, '\0') + "end";
const std::string kOld = "old content, longer than the new content it gives way to";

constexpr uid_t kNobody = 65534;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Make(const fs::path& path, const std::string& bytes, fs::perms perms = fs::perms(0644)) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, perms);
}

// Every entry under dir, as relative paths, sorted.
std::vector<std::string> EntriesUnder(const fs::path& dir) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        entries.push_back(entry.path().lexically_relative(dir).string());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

enum class Who { Self, OrdinaryUser };

struct Limit {
    int resource;
    rlim_t soft;
};

// The writer's result in a child process: its errno, or -signal when the
// child was killed.
int WriteInChild(const std::string& path, const std::string& bytes, Who who,
                 std::optional<Limit> limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(022);
        if (who == Who::OrdinaryUser && ::geteuid() == 0 &&
            (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(255);
        }
        if (limit) {
            rlimit lowered{};
            ::getrlimit(limit->resource, &lowered);
            lowered.rlim_cur = limit->soft;
            ::setrlimit(limit->resource, &lowered);
        }
        ::_exit(WriteFileSafely(path, bytes));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class Scene;

struct TargetCase {
    const char* name;
    // Lays out the folder and returns the path handed to the writer.
    std::function<std::string(Scene&)> prepare;
    int error = 0;                               // errno expected, 0 for success
    const char* readBack = nullptr;              // file whose content is checked afterwards
    std::string expected = kNew;                 // its content then
    fs::file_type kind = fs::file_type::regular; // what the path is afterwards
    std::vector<std::string> entries;            // every entry in the folder afterwards
    Who who = Who::Self;
    std::optional<Limit> limit;
    std::string bytes = kNew;
    std::optional<fs::perms> perms; // of readBack afterwards
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class Scene {
public:
    explicit Scene(const fs::path& dir) : dir(dir) {}
    ~Scene() {
        if (reader.joinable()) {
            reader.join();
        }
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // A FIFO with a reader that collects what arrives.
    std::string Fifo(const std::string& name) {
        const std::string path = Path(name);
        ::mkfifo(path.c_str(), 0666);
        reader = std::thread([this, path] { fromFifo = Read(path); });
        return path;
    }
    // A device node, when the process may make one (root).
    std::optional<std::string> Device(const std::string& name, unsigned minor) {
        const std::string path = Path(name);
        if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0) {
            return std::nullopt;
        }
        return path;
    }

    fs::path dir;
    std::thread reader;
    std::string fromFifo;
    bool skipped = false;
};

class SafeFileWrite : public testing::TestWithParam<TargetCase> {
protected:
    void SetUp() override {
        char name[] = "/tmp/quillfen-write-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        m_dir = name;
        // The ordinary user must reach the folder.
        fs::permissions(m_dir, fs::perms(0755));
    }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_P(SafeFileWrite, LeavesTheTargetAsExpected) {
    const TargetCase& c = GetParam();
#ifdef __SANITIZE_ADDRESS__
    if (c.limit && c.limit->resource == RLIMIT_NOFILE) {
        GTEST_SKIP() << "the sanitizer run-time needs file descriptors of its own";
    }
#endif
    Scene scene(m_dir);
    const std::string path = c.prepare(scene);
    if (scene.skipped) {
        GTEST_SKIP() << "this target cannot be made here";
    }
    const int error = WriteInChild(path, c.bytes, c.who, c.limit);
    if (scene.reader.joinable()) {
        if (error != 0) {
            // Nobody opened the FIFO for writing: let the reader go.
            (void)std::ofstream(path);
        }
        scene.reader.join();
    }
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_EQ(error, c.error) << std::strerror(error > 0 ? error : 0);
    std::error_code ignored;
    EXPECT_EQ(fs::symlink_status(path, ignored).type(), c.kind);
    if (c.readBack != nullptr) {
        EXPECT_EQ(Read(m_dir / c.readBack), c.expected);
        if (c.perms) {
            EXPECT_EQ(fs::status(m_dir / c.readBack).permissions(), *c.perms);
        }
    }
    if (c.kind == fs::file_type::fifo) {
        EXPECT_EQ(scene.fromFifo, c.bytes);
    }
    EXPECT_EQ(EntriesUnder(m_dir), c.entries) << "a temporary left behind, or a file lost";
}

const std::string k255(255, 'n');

INSTANTIATE_TEST_SUITE_P(
    Targets, SafeFileWrite,
    testing::Values(TargetCase{.name = "NewFileGetsTheUmaskPermissions",
                               .prepare = [](Scene& s) { return s.Path("report.htm"); },
                               .readBack = "report.htm",
                               .entries = {"report.htm"},
                               .perms = fs::perms(0644)},
                    TargetCase{.name = "ExistingFileIsReplacedWholeAndKeepsItsPermissions",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "report.htm", kOld, fs::perms(0640));
                                       return s.Path("report.htm");
                                   },
                               .readBack = "report.htm",
                               .entries = {"report.htm"},
                               .perms = fs::perms(0640)},
                    TargetCase{.name = "EmptyBytesLeaveAnEmptyFile",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "report.htm", kOld);
                                       return s.Path("report.htm");
                                   },
                               .readBack = "report.htm",
                               .expected = "",
                               .entries = {"report.htm"},
                               .bytes = ""},
                    TargetCase{.name = "LongestLegalName",
                               .prepare = [](Scene& s) { return s.Path(k255); },
                               .readBack = k255.c_str(),
                               .entries = {k255}},
                    TargetCase{.name = "SymbolicLinkIsFollowedAndKept",
                               .prepare =
                                   [](Scene& s) {
                                       fs::create_directory(s.dir / "sub");
                                       Make(s.dir / "sub" / "real.htm", kOld, fs::perms(0600));
                                       fs::create_symlink("sub/real.htm", s.dir / "link");
                                       return s.Path("link");
                                   },
                               .readBack = "sub/real.htm",
                               .kind = fs::file_type::symlink,
                               .entries = {"link", "sub", "sub/real.htm"},
                               .perms = fs::perms(0600)},
                    TargetCase{.name = "DanglingSymbolicLinkCreatesItsTarget",
                               .prepare =
                                   [](Scene& s) {
                                       fs::create_symlink("made.htm", s.dir / "link");
                                       return s.Path("link");
                                   },
                               .readBack = "made.htm",
                               .kind = fs::file_type::symlink,
                               .entries = {"link", "made.htm"}},
                    TargetCase{.name = "FifoIsWrittenToNotReplaced",
                               .prepare = [](Scene& s) { return s.Fifo("pipe"); },
                               .kind = fs::file_type::fifo,
                               .entries = {"pipe"}},
                    TargetCase{.name = "DeviceIsWrittenToNotReplaced",
                               .prepare =
                                   [](Scene& s) {
                                       const auto path = s.Device("null", 3);
                                       s.skipped = !path;
                                       return path.value_or("");
                                   },
                               .kind = fs::file_type::character,
                               .entries = {"null"}},
                    TargetCase{.name = "FullDeviceFailsAndStaysADevice",
                               .prepare =
                                   [](Scene& s) {
                                       const auto path = s.Device("full", 7);
                                       s.skipped = !path;
                                       return path.value_or("");
                                   },
                               .error = ENOSPC,
                               .kind = fs::file_type::character,
                               .entries = {"full"}},
                    TargetCase{.name = "TerminalIsWrittenToNotReplaced",
                               .prepare =
                                   [](Scene& s) {
                                       const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
                                       s.skipped = master < 0 || ::grantpt(master) != 0 ||
                                                   ::unlockpt(master) != 0;
                                       // The terminal stays open (and so writable) for the whole
                                       // test run.
                                       return s.skipped ? std::string()
                                                        : std::string(::ptsname(master));
                                   },
                               .kind = fs::file_type::character,
                               .entries = {},
                               .bytes = "report\n"},
                    TargetCase{.name = "FolderIsRefused",
                               .prepare =
                                   [](Scene& s) {
                                       fs::create_directory(s.dir / "folder");
                                       return s.Path("folder");
                                   },
                               .error = EISDIR,
                               .kind = fs::file_type::directory,
                               .entries = {"folder"}},
                    TargetCase{.name = "NameEndingInSlashIsAFolder",
                               .prepare = [](Scene& s) { return s.Path("new/"); },
                               .error = EISDIR,
                               .kind = fs::file_type::not_found,
                               .entries = {}},
                    TargetCase{.name = "MissingFolder",
                               .prepare = [](Scene& s) { return s.Path("missing/report.htm"); },
                               .error = ENOENT,
                               .kind = fs::file_type::not_found,
                               .entries = {}},
                    TargetCase{.name = "PathThroughAFile",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "plain", "x");
                                       return s.Path("plain/report.htm");
                                   },
                               .error = ENOTDIR,
                               .readBack = "plain",
                               .expected = "x",
                               .kind = fs::file_type::not_found,
                               .entries = {"plain"}},
                    TargetCase{
                        .name = "NameTooLong",
                        .prepare = [](Scene& s) { return s.Path(std::string(300, 'n')); },
                        // No file can have that name: its status is an error, not "not found".
                        .error = ENAMETOOLONG,
                        .kind = fs::file_type::none,
                        .entries = {}},
                    TargetCase{.name = "ReadOnlyFileIsRefusedAndKept",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "report.htm", kOld, fs::perms(0444));
                                       fs::permissions(s.dir, fs::perms(0777));
                                       return s.Path("report.htm");
                                   },
                               .error = EACCES,
                               .readBack = "report.htm",
                               .expected = kOld,
                               .entries = {"report.htm"},
                               .who = Who::OrdinaryUser},
                    // Rewriting it in place would lose it to a failure part-way:
                    // it is kept, whatever would have stopped the write.
                    TargetCase{.name = "WritableFileInAFolderThatTakesNoNewFileIsKept",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "report.htm", kOld, fs::perms(0666));
                                       fs::permissions(s.dir, fs::perms(0555));
                                       return s.Path("report.htm");
                                   },
                               .error = kFolderTakesNoNewFile,
                               .readBack = "report.htm",
                               .expected = kOld,
                               .entries = {"report.htm"},
                               .who = Who::OrdinaryUser,
                               .perms = fs::perms(0666)},
                    TargetCase{.name = "WritableFileInAFolderThatTakesNoNewFileOverTheSizeLimit",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "plan.csv", kOld, fs::perms(0666));
                                       fs::permissions(s.dir, fs::perms(0555));
                                       return s.Path("plan.csv");
                                   },
                               .error = kFolderTakesNoNewFile,
                               .readBack = "plan.csv",
                               .expected = kOld,
                               .entries = {"plan.csv"},
                               .who = Who::OrdinaryUser,
                               .limit = Limit{RLIMIT_FSIZE, 8192},
                               .bytes = std::string(100000, 'r')},
                    TargetCase{.name = "WritableFileInAStickyFolderOfAnotherUserIsKept",
                               .prepare =
                                   [](Scene& s) {
                                       // The folder takes new files but lets
                                       // nobody replace a file they do not own:
                                       // a file of root's, written as another user.
                                       s.skipped = ::geteuid() != 0;
                                       Make(s.dir / "report.htm", kOld, fs::perms(0666));
                                       fs::permissions(s.dir, fs::perms(01777));
                                       return s.Path("report.htm");
                                   },
                               .error = kFolderTakesNoNewFile,
                               .readBack = "report.htm",
                               .expected = kOld,
                               .entries = {"report.htm"},
                               .who = Who::OrdinaryUser},
                    TargetCase{.name = "NewFileInAFolderThatTakesNoNewFile",
                               .prepare =
                                   [](Scene& s) {
                                       fs::permissions(s.dir, fs::perms(0555));
                                       return s.Path("report.htm");
                                   },
                               .error = EACCES,
                               .kind = fs::file_type::not_found,
                               .entries = {},
                               .who = Who::OrdinaryUser},
                    TargetCase{.name = "FileSizeLimitFailsAndKeepsTheOldFile",
                               .prepare =
                                   [](Scene& s) {
                                       Make(s.dir / "report.htm", kOld);
                                       return s.Path("report.htm");
                                   },
                               .error = EFBIG,
                               .readBack = "report.htm",
                               .expected = kOld,
                               .entries = {"report.htm"},
                               .limit = Limit{RLIMIT_FSIZE, 1000},
                               .bytes = std::string(100000, 'r')},
                    TargetCase{
                        .name = "TooManyOpenFilesKeepsTheOldFile",
                        .prepare =
                            [](Scene& s) {
                                Make(s.dir / "report.htm", kOld);
                                return s.Path("report.htm");
                            },
                        .error = EMFILE,
                        .readBack = "report.htm",
                        .expected = kOld,
                        .entries = {"report.htm"},
                        .limit = Limit{RLIMIT_NOFILE, 0}}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// An interrupt while a temporary exists removes it and still ends the
// process by that signal; a signal the process ignores changes nothing.
TEST(InterruptCleanup, RemovesTheArmedFileAndLetsTheSignalEndTheProcess) {
    const struct {
        const char* name;
        int signal;
        bool ignoredBefore;
        bool fileRemains;
        int status; // -signal when killed, else exit code
    } cases[] = {
        {"Ctrl-C", SIGINT, false, false, -SIGINT},
        {"terminate", SIGTERM, false, false, -SIGTERM},
        {"hang-up", SIGHUP, false, false, -SIGHUP},
        {"ignored Ctrl-C", SIGINT, true, true, 0},
    };
    for (const auto& c : cases) {
        char name[] = "/tmp/quillfen-interrupt-XXXXXX";
        const int fd = ::mkstemp(name);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const pid_t child = ::fork();
        if (child == 0) {
            if (c.ignoredBefore) {
                std::signal(c.signal, SIG_IGN);
            }
            InterruptCleanup cleanup;
            cleanup.Arm(name);
            ::raise(c.signal);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), c.status) << c.name;
        EXPECT_EQ(fs::exists(name), c.fileRemains) << c.name;
        fs::remove(name);
    }
}

TEST(InterruptCleanup, DisarmedOrEndedGuardRemovesNothing) {
    char name[] = "/tmp/quillfen-interrupt-XXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const pid_t child = ::fork();
    if (child == 0) {
        {
            InterruptCleanup cleanup;
            cleanup.Arm(name);
            cleanup.Disarm();
        }
        {
            InterruptCleanup cleanup;
            cleanup.Arm(name);
        }
        ::raise(SIGINT); // the default action again
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_TRUE(fs::exists(name));
    fs::remove(name);
}

} // namespace

namespace {

// Bytes made as they are written arrive whole and in order; a source that
// fails part-way (out of memory) leaves the old file and no temporary.
TEST(SafeFileWriteFromSource, PiecesArriveInOrderAndAFailureKeepsTheOldFile) {
    const fs::path dir =
        fs::temp_directory_path() / ("quillfen-source-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path target = dir / "plan.csv";
    Make(target, kOld);

    std::string expected;
    const int error = WriteFileSafely(target.string(), [&expected](const ByteWriter& write) {
        for (int i = 0; i < 5000; ++i) {
            const std::string piece = "row " + std::to_string(i) + "\r\n";
            expected += piece;
            ASSERT_TRUE(write(piece));
        }
    });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Read(target), expected);

    EXPECT_THROW(WriteFileSafely(target.string(),
                                 [](const ByteWriter& write) {
                                     write(std::string(100000, 'x'));
                                     throw std::bad_alloc();
                                 }),
                 std::bad_alloc);
    EXPECT_EQ(Read(target), expected);
    EXPECT_EQ(EntriesUnder(dir), std::vector<std::string>{"plan.csv"});
    fs::remove_all(dir);
}

} // namespace
