#include "cli/output_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/safe_file_write.h"

namespace {

bool IsTerminal(const std::string& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || !S_ISCHR(target.st_mode)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    return terminal;
}

// The reason for a failed write, in the user's terms.
std::string ReasonFor(int error) {
    if (error == EISDIR) {
        return "it is a folder";
    }
    return std::strerror(error);
}

} // namespace

std::optional<UsageError> CheckOutputTarget(const OutputOptions& output) {
    if (output.format != OutputFormat::Pdf) {
        return std::nullopt;
    }
    const bool terminal = output.path ? IsTerminal(*output.path) : ::isatty(STDOUT_FILENO) != 0;
    if (terminal) {
        return UsageError{
            "a PDF is not written to a terminal: give -o FILE or redirect the output"};
    }
    return std::nullopt;
}

int WriteCommandOutput(const OutputOptions& output, std::string_view bytes) {
    if (!output.path) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            std::fprintf(stderr, "quillfen-report: cannot write to standard output: %s\n",
                         std::strerror(errno));
            return 1;
        }
        return 0;
    }
    if (const int error = WriteFileSafely(*output.path, bytes)) {
        std::fprintf(stderr, "quillfen-report: cannot write '%s': %s\n",
                     EscapedForMessage(*output.path).c_str(), ReasonFor(error).c_str());
        return 1;
    }
    return 0;
}
