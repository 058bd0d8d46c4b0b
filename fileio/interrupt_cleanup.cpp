#include "fileio/interrupt_cleanup.h"

#include <array>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};

// Read by the handler: only a fixed buffer and a flag, set while the signals
// are held back.
char g_path[PATH_MAX + 1];
volatile sig_atomic_t g_armed = 0;
std::array<struct sigaction, kInterrupts.size()> g_previous{};
std::array<bool, kInterrupts.size()> g_installed{};

std::size_t IndexOf(int signal) {
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        if (kInterrupts[i] == signal) {
            return i;
        }
    }
    return 0;
}

// Only async-signal-safe calls: unlink, sigaction, raise.
void OnInterrupt(int signal) {
    if (g_armed) {
        ::unlink(g_path);
        g_armed = 0;
    }
    const std::size_t i = IndexOf(signal);
    ::sigaction(signal, &g_previous[i], nullptr);
    g_installed[i] = false;
    ::raise(signal); // delivered once this handler returns
}

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kInterrupts) {
        sigaddset(&set, signal);
    }
    return set;
}

} // namespace

InterruptCleanup::InterruptCleanup() {
    const Hold hold;
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kInterrupts[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN) {
            continue; // e.g. under nohup: nothing will interrupt
        }
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        g_installed[i] = ::sigaction(kInterrupts[i], &action, &g_previous[i]) == 0;
    }
}

InterruptCleanup::~InterruptCleanup() {
    const Hold hold;
    g_armed = 0;
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        if (g_installed[i]) {
            ::sigaction(kInterrupts[i], &g_previous[i], nullptr);
            g_installed[i] = false;
        }
    }
}

bool InterruptCleanup::Arm(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= sizeof g_path) {
        return false;
    }
    g_armed = 0;
    std::memcpy(g_path, path, length + 1);
    g_armed = 1;
    return true;
}

void InterruptCleanup::Disarm() {
    g_armed = 0;
}

InterruptCleanup::Hold::Hold() {
    const sigset_t set = InterruptSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &m_saved);
}

InterruptCleanup::Hold::~Hold() {
    ::pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
}
