#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

// Counts the opens of some files (Linux inotify) from its construction on:
// for tests that a file named somewhere is never read.
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<std::string>& paths)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const std::string& path : paths) {
            inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
        }
    }
    ~OpenWatch() { ::close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    int Opens() const {
        alignas(inotify_event) char buffer[4096];
        int opens = 0;
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opens += (event->mask & IN_OPEN) ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int m_fd;
};
