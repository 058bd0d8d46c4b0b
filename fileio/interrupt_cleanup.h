#pragma once

#include <csignal>

// Removes a file when the process is interrupted (SIGINT, SIGTERM, SIGHUP)
// while the guard is alive and armed: the file is unlinked, then the signal
// takes its former course (the process ends, or a handler installed before
// runs). A signal the process ignores stays ignored. One guard at a time.
class InterruptCleanup {
public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // The file to remove. Returns false, and arms nothing, for a path too long
    // to keep (no such path can have been created).
    bool Arm(const char* path);
    void Disarm();

    // Holds the interrupting signals back while a file is created and armed,
    // so that none arrives between the two.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        sigset_t m_saved;
    };
};
