#include "platform/safe_file_write.h"

#include <cerrno>

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The cause of the failed call just made; errno is read before anything else
// can change it. A failure that left no system error is reported as generic.
FileErrorCause CauseOfLastFailure() {
    const int error = errno;
    const FileErrorCause cause = FileErrorCauseFromErrno(error);
    return cause == FileErrorCause::None ? FileErrorCause::Generic : cause;
}

} // namespace

FileErrorCause WriteFileSafely(const QString& path, const QByteArray& bytes) {
    // QSaveFile refuses these two before any system call, so errno would not
    // tell why; they are what the system reports for them.
    const QFileInfo target(path);
    if (target.isDir()) {
        return FileErrorCauseFromErrno(EISDIR);
    }
    if (target.exists() && !target.isWritable()) {
        return FileErrorCauseFromErrno(EACCES);
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return CauseOfLastFailure();
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const FileErrorCause cause = CauseOfLastFailure();
        file.cancelWriting();
        return cause;
    }
    errno = 0;
    if (!file.commit()) {
        return CauseOfLastFailure();
    }
    return FileErrorCause::None;
}
