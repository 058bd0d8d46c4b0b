#pragma once

#include <QString>

// Why a file operation failed, in the causes the application reports to the
// user, each with its own message.
enum class FileErrorCause {
    None,
    Generic,
    FileNotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    InvalidFile,
    DirectoryFull,
    BadSeek,
    HardIO,
    SharingViolation,
    LockViolation,
    DiskFull,
    // An existing file whose folder takes no new file: kept, not replaced.
    NoSafeReplacement,
};

// The nearest cause for a system error number (errno), or the file writer's
// kFolderTakesNoNewFile; Generic for the rest.
FileErrorCause FileErrorCauseFromErrno(int error);

// The message for a cause, naming the file.
QString FileErrorText(FileErrorCause cause, const QString& path);
