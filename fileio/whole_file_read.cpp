/*
 * Opens the path read-only, retrying an open or read that a signal interrupts, and appends 64 KiB
 * chunks until end of file. Any error clears the bytes, so a caller gets all of them or none.
 */
#include "fileio/whole_file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    WholeFile file;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            file.error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        // Checked before appending, so the string never grows past maxBytes: with maxBytes 100 and
        // 80 bytes held, a chunk of 30 fails with EFBIG.
        if (file.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            file.error = EFBIG;
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (file.error != 0) {
        file.bytes.clear();
    }
    return file;
}
