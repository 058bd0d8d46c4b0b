#include <cerrno>

#include <gtest/gtest.h>

#include "fileio/safe_file_write.h"
#include "platform/file_error.h"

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
        {kFolderTakesNoNewFile, "/d/r.htm was left unchanged: its folder does not allow a new "
                                "file to be written safely next to it."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorText(FileErrorCauseFromErrno(c.error), "/d/r.htm"), c.text) << c.error;
    }
    EXPECT_EQ(FileErrorText(static_cast<FileErrorCause>(99), "x"), "Internal application error.");
}
