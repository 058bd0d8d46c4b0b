#pragma once

#include <csignal>

// While alive, going over the file-size limit (ulimit -f) makes the write
// fail with EFBIG instead of ending the process with SIGXFSZ, so the failure
// can be reported like any other.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &m_saved);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &m_saved, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_saved {};
};
