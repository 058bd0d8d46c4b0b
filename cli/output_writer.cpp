#include "cli/output_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/out_of_memory.h"
#include "fileio/file_size_signal.h"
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

} // namespace

std::string FileErrorReason(int error) {
    if (error == EISDIR) {
        return "it is a folder";
    }
    if (error == kFolderTakesNoNewFile) {
        return "its folder does not allow a new file to be written safely next to it; "
               "the file is unchanged";
    }
    return std::strerror(error);
}

std::optional<UsageError> CheckOutputTarget(const OutputOptions& output) {
    if (output.format != DocumentFormat::Pdf) {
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
        const FileSizeSignalIgnored fileSizeSignal;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            const int error = errno;
            std::fprintf(stderr, "quillfen-report: cannot write to standard output: %s\n",
                         FileErrorReason(error).c_str());
            return 1;
        }
        return 0;
    }
    if (const int error = WriteFileSafely(*output.path, bytes)) {
        std::fprintf(stderr, "quillfen-report: cannot write '%s': %s\n",
                     EscapedForMessage(*output.path).c_str(), FileErrorReason(error).c_str());
        return 1;
    }
    return 0;
}

int StreamCommandOutput(const OutputOptions& output, std::string_view what,
                        const ByteSource& source) {
    int error = 0;
    const bool toStandardOutput = !output.path;
    const bool enoughMemory = RunWithinMemory([&] {
        if (toStandardOutput) {
            const FileSizeSignalIgnored fileSizeSignal;
            source([&error](std::string_view piece) {
                if (error == 0 &&
                    std::fwrite(piece.data(), 1, piece.size(), stdout) != piece.size()) {
                    error = errno;
                }
                return error == 0;
            });
            if (error == 0 && std::fflush(stdout) != 0) {
                error = errno;
            }
        } else {
            error = WriteFileSafely(*output.path, source);
        }
    });
    if (!enoughMemory) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a %.*s this long\n",
                     static_cast<int>(what.size()), what.data());
        return 1;
    }
    if (error != 0 && toStandardOutput) {
        std::fprintf(stderr, "quillfen-report: cannot write to standard output: %s\n",
                     FileErrorReason(error).c_str());
        return 1;
    }
    if (error != 0) {
        std::fprintf(stderr, "quillfen-report: cannot write '%s': %s\n",
                     EscapedForMessage(*output.path).c_str(), FileErrorReason(error).c_str());
        return 1;
    }
    return 0;
}

int RefuseCommandLine(const UsageError& error) {
    std::fprintf(stderr, "quillfen-report: %s\n", error.message.c_str());
    return 2;
}

int BuildAndWriteDocument(const OutputOptions& output, std::string_view what,
                          const std::function<std::variant<std::string, UsageError>()>& build) {
    if (const auto error = CheckOutputTarget(output)) {
        return RefuseCommandLine(*error);
    }
    std::variant<std::string, UsageError> document;
    if (!RunWithinMemory([&] { document = build(); })) {
        std::fprintf(stderr, "quillfen-report: not enough memory for a %.*s this long\n",
                     static_cast<int>(what.size()), what.data());
        return 1;
    }
    if (const auto* error = std::get_if<UsageError>(&document)) {
        return RefuseCommandLine(*error);
    }
    const std::string& bytes = std::get<std::string>(document);
    if (bytes.empty() && output.format == DocumentFormat::Pdf) {
        std::fprintf(stderr, "quillfen-report: the PDF could not be made\n");
        return 1;
    }
    return WriteCommandOutput(output, bytes);
}
