#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/safe_file_write.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lowers a resource limit for the duration of a test.
class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t soft) : m_resource(resource) {
        getrlimit(resource, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        setrlimit(resource, &lowered);
    }
    ~ResourceLimit() { setrlimit(m_resource, &m_saved); }

private:
    int m_resource;
    rlimit m_saved{};
};

} // namespace

TEST(FileErrorText, NamesTheFileForEachCause) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "/d/r.htm was not found."},
        {ENOTDIR, "/d/r.htm contains an invalid path."},
        {ENAMETOOLONG, "/d/r.htm contains an invalid path."},
        {EACCES, "Access to /d/r.htm was denied."},
        {EPERM, "Access to /d/r.htm was denied."},
        {EROFS, "Access to /d/r.htm was denied."},
        {EISDIR, "Access to /d/r.htm was denied."},
        {EMFILE, "/d/r.htm could not be opened because there are too many open files."},
        {ENFILE, "/d/r.htm could not be opened because there are too many open files."},
        {ENOSPC, "Disk full while accessing /d/r.htm."},
        {EDQUOT, "Disk full while accessing /d/r.htm."},
        {EFBIG, "Disk full while accessing /d/r.htm."},
        {EIO, "A hardware I/O error was reported while accessing /d/r.htm."},
        {EBADF, "An invalid file handle was associated with /d/r.htm."},
        {ETXTBSY, "A sharing violation occurred while accessing /d/r.htm."},
        {ENOLCK, "A locking violation occurred while accessing /d/r.htm."},
        {EXDEV, "An unknown error occurred while accessing /d/r.htm."},
        {0, "No error occurred."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorText(FileErrorCauseFromErrno(c.error), "/d/r.htm"), c.text) << c.error;
    }
    EXPECT_EQ(FileErrorText(static_cast<FileErrorCause>(99), "x"), "Internal application error.");
}

class SafeFileWrite : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir m_dir;
};

TEST_F(SafeFileWrite, WritesExactlyTheBytesAndReplacesAnExistingFileWhole) {
    const QString path = PathOf("report.htm");
    WriteRaw(path, QByteArray(5000, 'x'));
    const QByteArray bytes("<html>\n\xa3 100\r\n\0tail", 20);
    EXPECT_EQ(WriteFileSafely(path, bytes), FileErrorCause::None);
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(Entries(), QStringList{"report.htm"});

    EXPECT_EQ(WriteFileSafely(path, QByteArray()), FileErrorCause::None);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(SafeFileWrite, ReportsTheCauseOfPathsThatCannotBeWritten) {
    WriteRaw(PathOf("plain"), "x");
    QDir(m_dir.path()).mkdir("folder");
    EXPECT_EQ(WriteFileSafely(PathOf("missing/report.htm"), "a"), FileErrorCause::FileNotFound);
    EXPECT_EQ(WriteFileSafely(PathOf("plain/report.htm"), "a"), FileErrorCause::BadPath);
    EXPECT_EQ(WriteFileSafely(PathOf(QString(300, 'n')), "a"), FileErrorCause::BadPath);
    EXPECT_EQ(WriteFileSafely(PathOf("folder"), "a"), FileErrorCause::AccessDenied);
    EXPECT_EQ(ReadAll(PathOf("plain")), "x");
}

TEST_F(SafeFileWrite, FailureWhileWritingLeavesTheOldFileAndNoPartialFile) {
    const QString path = PathOf("report.htm");
    WriteRaw(path, "old content");
    std::signal(SIGXFSZ, SIG_IGN);
    FileErrorCause cause;
    {
        const ResourceLimit fileSize(RLIMIT_FSIZE, 1000);
        cause = WriteFileSafely(path, QByteArray(100000, 'r'));
    }
    EXPECT_EQ(cause, FileErrorCause::DiskFull);
    EXPECT_EQ(ReadAll(path), "old content");
    EXPECT_EQ(Entries(), QStringList{"report.htm"});
}

TEST_F(SafeFileWrite, TooManyOpenFilesLeavesTheOldFile) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' run-time checks open files themselves and fail first.
    GTEST_SKIP() << "no file descriptors are left for the sanitizer run-time";
#endif
    const QString path = PathOf("report.htm");
    WriteRaw(path, "old content");
    FileErrorCause cause;
    {
        const ResourceLimit files(RLIMIT_NOFILE, 0);
        cause = WriteFileSafely(path, "new");
    }
    EXPECT_EQ(cause, FileErrorCause::TooManyOpenFiles);
    EXPECT_EQ(ReadAll(path), "old content");
}
