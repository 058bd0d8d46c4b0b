/*
 * Tests WriteFileAtomically in a fresh folder for each test. They check that it writes the exact
 * bytes, replaces an older file and keeps that file's permissions. They also check that a refused
 * or failed write leaves the old target and no extra entry in the folder. EntriesInDir is how a
 * leftover temporary would show.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/atomic_file.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and separate tests out of each other's
        // folders; remove_all clears what an interrupted earlier run left.
        m_dir = fs::temp_directory_path() /
                ("quillfen-atomic-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // Owner permissions are added back first because one test makes the folder read-only, and
        // remove_all could not then delete its entries.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    std::size_t EntriesInDir() const {
        // With one target expected, any count above 1 means a temporary was left behind.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }

    fs::path m_dir;
};

TEST_F(AtomicFileTest, WritesTheExactBytesAndReplacesAnOldFile) {
    const fs::path target = m_dir / "report.htm";
    { std::ofstream(target) << "old content that is longer than the new one"; }
    // The length 10 takes "<html>\n" (7 bytes) plus the three high bytes. The NUL is appended on
    // its own because a literal would end there, giving 14 bytes that must come back unchanged.
    const std::string bytes = std::string("<html>\n\x80\xa4\xff", 10) + std::string(1, '\0') + "end";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target.string(), bytes, error)) << error;
    EXPECT_EQ(Read(target), bytes);
    EXPECT_EQ(EntriesInDir(), 1u); // no temporary left behind
}

TEST_F(AtomicFileTest, AFailureLeavesTheOldFileAndNoTemporary) {
    // As root, a write into a read-only folder succeeds, so only the missing-folder failure can be
    // checked.
    if (::geteuid() == 0) {
        // root writes into read-only folders; a missing folder fails for everyone.
        std::string error;
        EXPECT_FALSE(WriteFileAtomically((m_dir / "missing" / "r.htm").string(), "x", error));
        EXPECT_FALSE(error.empty());
        GTEST_SKIP() << "running as root: read-only folders do not stop writes";
    }
    const fs::path target = m_dir / "report.htm";
    { std::ofstream(target) << "keep me"; }
    // Read and execute without write: the old file stays readable, but no new entry, such as a
    // temporary, can be made in the folder.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target.string(), "new", error));
    // "ermission" matches both "Permission" and "permission".
    EXPECT_NE(error.find("ermission"), std::string::npos) << error;
    fs::permissions(m_dir, fs::perms::owner_all);
    EXPECT_EQ(Read(target), "keep me");
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, ATargetThatIsAFolderIsRefusedAndKept) {
    const fs::path target = m_dir / "folder";
    fs::create_directory(target);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target.string(), "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissions) {
    const fs::path target = m_dir / "report.htm";
    { std::ofstream(target) << "old"; }
    // An uncommon mode, 0640, so a replacement created with the default mode would show up as a
    // mismatch.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target.string(), "new", error)) << error;
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
