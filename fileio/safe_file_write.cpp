#include "fileio/safe_file_write.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/file_size_signal.h"
#include "fileio/interrupt_cleanup.h"

namespace {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now; the error of close() counts (delayed write errors show there).
    int Close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int m_fd;
};

// The errno of the failure just seen; never 0, so that a failure is never
// taken for success.
int LastError() {
    return errno != 0 ? errno : EIO;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Writes what source makes; the first failure stops it and is returned.
int WriteFrom(int fd, const ByteSource& source) {
    int error = 0;
    source([fd, &error](std::string_view piece) {
        if (error == 0) {
            error = WriteAll(fd, piece);
        }
        return error == 0;
    });
    return error;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows a chain of symbolic links that ends at no file, to the name the
// file would be created under (as the shell's redirection creates it).
int ResolveDanglingLink(std::string& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0) {
            return errno == ENOENT ? 0 : LastError();
        }
        if (!S_ISLNK(link.st_mode)) {
            return 0;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0) {
            return LastError();
        }
        if (length == static_cast<ssize_t>(sizeof target)) {
            return ENAMETOOLONG;
        }
        std::string next(target, static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : FolderOf(path) + "/" + next;
    }
    return ELOOP;
}

// A new file in folder with a short random name (so that a target name of
// the longest legal length still leaves room for it), created with mode.
int CreateTemporary(const std::string& folder, mode_t mode, int& fd, std::string& name,
                    InterruptCleanup& cleanup) {
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.qf-";
        for (int i = 0; i < 8; ++i) {
            name += kLetters[random() % (sizeof kLetters - 1)];
        }
        const InterruptCleanup::Hold hold;
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            cleanup.Arm(name.c_str());
            return 0;
        }
        if (errno != EEXIST) {
            return LastError();
        }
    }
    return EEXIST;
}

// Writes the bytes to a temporary beside target and renames it over target.
// existing is the file being replaced, or null for a new file.
int ReplaceAtomically(const std::string& target, const ByteSource& source,
                      const struct stat* existing) {
    InterruptCleanup cleanup;
    int created = -1;
    std::string temporary;
    // A replaced file's content is not shown to others while it is written:
    // the temporary is private until it has the file's own permissions. A new
    // file is created as any program creates one, through the umask.
    if (const int error = CreateTemporary(FolderOf(target), existing ? 0600 : 0666, created,
                                          temporary, cleanup)) {
        return error;
    }
    Descriptor fd(created);
    int error = 0;
    try {
        error = WriteFrom(fd.Get(), source);
    } catch (...) {
        fd.Close();
        ::unlink(temporary.c_str());
        cleanup.Disarm();
        throw;
    }
    if (error == 0 && existing != nullptr) {
        // Replacing someone else's file as root must not take it from them;
        // an ordinary user cannot give it away and keeps the new file.
        if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
            (void)::fchown(fd.Get(), existing->st_uid, existing->st_gid);
        }
        if (::fchmod(fd.Get(), existing->st_mode & 07777) != 0) {
            error = LastError();
        }
    }
    if (error == 0 && ::fsync(fd.Get()) != 0) {
        error = LastError();
    }
    if (const int closeError = fd.Close(); error == 0) {
        error = closeError;
    }
    // An interrupt now waits until the temporary is renamed or removed.
    const InterruptCleanup::Hold hold;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = LastError();
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    cleanup.Disarm();
    return error;
}

// A device, FIFO or terminal takes the bytes as they come.
int WriteToNonRegularFile(const std::string& path, const ByteSource& source) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return LastError();
    }
    const int error = WriteFrom(fd.Get(), source);
    const int closeError = fd.Close();
    return error != 0 ? error : closeError;
}

int ReplaceExistingFile(const std::string& path, const ByteSource& source,
                        const struct stat& existing) {
    // The file the links lead to, whose folder gets the temporary.
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return LastError();
    }
    const std::string target = resolved;
    // The system decides whether the user may change this file (permissions,
    // a read-only file system, a running program); opening it changes nothing.
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return LastError();
    }
    fd.Close();
    const int error = ReplaceAtomically(target, source, &existing);
    if (error == EACCES || error == EPERM) {
        // The file may be written but its folder takes no new file: the file
        // is kept rather than rewritten where a failure would lose it.
        return kFolderTakesNoNewFile;
    }
    return error;
}

} // namespace

int WriteFileSafely(const std::string& path, std::string_view bytes) {
    return WriteFileSafely(path, [bytes](const ByteWriter& write) { write(bytes); });
}

int WriteFileSafely(const std::string& path, const ByteSource& source) {
    if (path.empty()) {
        return ENOENT;
    }
    if (path.back() == '/') {
        return EISDIR; // only a folder has such a name
    }
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const FileSizeSignalIgnored fileSizeSignal;
    const PipeSignalIgnored pipeSignal; // a FIFO whose reader has gone is a failed write

    errno = 0;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            return EISDIR;
        }
        if (!S_ISREG(existing.st_mode)) {
            return WriteToNonRegularFile(path, source);
        }
        return ReplaceExistingFile(path, source, existing);
    }
    if (errno != ENOENT) {
        return LastError();
    }
    std::string target = path;
    if (const int error = ResolveDanglingLink(target)) {
        return error;
    }
    return ReplaceAtomically(target, source, nullptr);
}
