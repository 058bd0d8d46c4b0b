#include "file_size_limit.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {

void FlushOutput() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

} // namespace

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
    FlushOutput();
    int ends[2];
    if (::pipe(ends) == 0) {
        m_pipeIn = ends[1];
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedError = ::dup(STDERR_FILENO);
        ::dup2(m_pipeIn, STDOUT_FILENO);
        ::dup2(m_pipeIn, STDERR_FILENO);
        m_reader = std::thread([this, out = ends[0]] {
            char buffer[4096];
            ssize_t got = 0;
            while ((got = ::read(out, buffer, sizeof buffer)) > 0) {
                m_heldBack.append(buffer, static_cast<std::size_t>(got));
            }
            ::close(out);
        });
    }
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit lowered = m_saved;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    if (m_pipeIn < 0) {
        return;
    }
    FlushOutput();
    ::dup2(m_savedOut, STDOUT_FILENO);
    ::dup2(m_savedError, STDERR_FILENO);
    ::close(m_savedOut);
    ::close(m_savedError);
    ::close(m_pipeIn); // the last writing end: the reader sees the end
    m_reader.join();
    WriteAll(STDOUT_FILENO, m_heldBack);
}
