#pragma once

#include <sys/resource.h>

#include <string>
#include <thread>

// While alive, no file this process writes may grow beyond `bytes` (as
// `ulimit -f` sets it): a save fails as on a full disk. The limit holds for
// every file the process writes, its own output too when that is sent to a
// file, which a test's log has long outgrown: standard output and error go
// into a pipe meanwhile (a pipe has no size limit), and what came is written
// out once the limit is lifted.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    int m_savedOut = -1;
    int m_savedError = -1;
    int m_pipeIn = -1; // the pipe's writing end
    std::string m_heldBack;
    std::thread m_reader;
};
