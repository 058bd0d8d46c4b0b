#pragma once

#include <csignal>

// While alive, a signal that would end the process on a failed write is
// ignored, so that the write fails with an error that can be reported like any
// other.
class WriteSignalIgnored {
public:
    explicit WriteSignalIgnored(int signal) : m_signal(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(m_signal, &ignore, &m_saved);
    }
    ~WriteSignalIgnored() { ::sigaction(m_signal, &m_saved, nullptr); }
    WriteSignalIgnored(const WriteSignalIgnored&) = delete;
    WriteSignalIgnored& operator=(const WriteSignalIgnored&) = delete;

private:
    int m_signal;
    struct sigaction m_saved {};
};

// Going over the file-size limit (ulimit -f) fails with EFBIG instead of
// ending the process with SIGXFSZ.
class FileSizeSignalIgnored : public WriteSignalIgnored {
public:
    FileSizeSignalIgnored() : WriteSignalIgnored(SIGXFSZ) {}
};

// Writing to a pipe or FIFO whose reader has gone fails with EPIPE instead of
// ending the process with SIGPIPE. (Standard output keeps the signal: a tool
// whose reader stops, as `| head` does, ends without a word.)
class PipeSignalIgnored : public WriteSignalIgnored {
public:
    PipeSignalIgnored() : WriteSignalIgnored(SIGPIPE) {}
};
