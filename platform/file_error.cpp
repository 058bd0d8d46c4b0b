#include "platform/file_error.h"

#include <cerrno>

#include <QCoreApplication>

#include "fileio/safe_file_write.h"

FileErrorCause FileErrorCauseFromErrno(int error) {
    switch (error) {
    case 0:
        return FileErrorCause::None;
    case ENOENT:
        return FileErrorCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return FileErrorCause::BadPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileErrorCause::AccessDenied;
    case EMFILE:
    case ENFILE:
        return FileErrorCause::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorCause::DiskFull;
    case EIO:
        return FileErrorCause::HardIO;
    case EBADF:
        return FileErrorCause::InvalidFile;
    case EBUSY:
    case ETXTBSY:
        return FileErrorCause::SharingViolation;
    case ENOLCK:
        return FileErrorCause::LockViolation;
    case ESPIPE:
        return FileErrorCause::BadSeek;
    case EMLINK:
        return FileErrorCause::DirectoryFull;
    case kFolderTakesNoNewFile:
        return FileErrorCause::NoSafeReplacement;
    default:
        return FileErrorCause::Generic;
    }
}

QString FileErrorText(FileErrorCause cause, const QString& path) {
    const char* text = nullptr;
    switch (cause) {
    case FileErrorCause::None:
        return QStringLiteral("No error occurred.");
    case FileErrorCause::Generic:
        text = "An unknown error occurred while accessing %1.";
        break;
    case FileErrorCause::FileNotFound:
        text = "%1 was not found.";
        break;
    case FileErrorCause::BadPath:
        text = "%1 contains an invalid path.";
        break;
    case FileErrorCause::TooManyOpenFiles:
        text = "%1 could not be opened because there are too many open files.";
        break;
    case FileErrorCause::AccessDenied:
        text = "Access to %1 was denied.";
        break;
    case FileErrorCause::InvalidFile:
        text = "An invalid file handle was associated with %1.";
        break;
    case FileErrorCause::DirectoryFull:
        text = "%1 could not be created because the directory is full.";
        break;
    case FileErrorCause::BadSeek:
        text = "Seek failed on %1";
        break;
    case FileErrorCause::HardIO:
        text = "A hardware I/O error was reported while accessing %1.";
        break;
    case FileErrorCause::SharingViolation:
        text = "A sharing violation occurred while accessing %1.";
        break;
    case FileErrorCause::LockViolation:
        text = "A locking violation occurred while accessing %1.";
        break;
    case FileErrorCause::DiskFull:
        text = "Disk full while accessing %1.";
        break;
    case FileErrorCause::NoSafeReplacement:
        // The others are the report window's own texts and stay as they are;
        // this one the application adds, in the user's language.
        return QCoreApplication::translate("FileError",
                                           "%1 was left unchanged: its folder does not allow a "
                                           "new file to be written safely next to it.")
            .arg(path);
    }
    if (text == nullptr) {
        return QStringLiteral("Internal application error.");
    }
    return QString::fromLatin1(text).arg(path);
}
