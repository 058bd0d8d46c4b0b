// Reading a file a user hands in: its exact bytes, or the reason it cannot be
// read, and never more than the limit.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fileio/whole_file_read.h"

namespace fs = std::filesystem;

namespace {

class WholeFileRead : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("quillfen-read-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_dir;
};

TEST_F(WholeFileRead, GivesTheExactBytes) {
    // Longer than one read, with bytes that are not text.
    std::string bytes = std::string("{\r\n\0\xff", 5) + std::string(200000, 'x');
    const WholeFile file = ReadWholeFile(Write("a.json", bytes), 1 << 20);
    EXPECT_EQ(file.error, 0);
    EXPECT_EQ(file.bytes, bytes);
}

TEST_F(WholeFileRead, GivesTheReasonItCannot) {
    EXPECT_EQ(ReadWholeFile((m_dir / "missing.json").string(), 1024).error, ENOENT);
    EXPECT_EQ(ReadWholeFile(m_dir.string(), 1024).error, EISDIR);

    const WholeFile tooLong = ReadWholeFile(Write("big.json", std::string(1025, ' ')), 1024);
    EXPECT_EQ(tooLong.error, EFBIG);
    EXPECT_EQ(tooLong.bytes, "");
    EXPECT_EQ(ReadWholeFile(Write("full.json", std::string(1024, ' ')), 1024).error, 0);
    // An endless device stops at the limit.
    EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 20).error, EFBIG);
}

} // namespace
