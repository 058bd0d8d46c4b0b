#pragma once

#include <atomic>

// What a page job on a worker thread shares with the window that waits for
// it: the request to stop, and how far the job has come. Both threads may
// touch it at any time.
class PageWork {
public:
    void Cancel() { m_cancelled.store(true); }
    bool Cancelled() const { return m_cancelled.load(); }

    // done of total steps; a total of 0 while the length is not yet known.
    void SetProgress(int done, int total) {
        m_total.store(total);
        m_done.store(done);
    }
    int Done() const { return m_done.load(); }
    int Total() const { return m_total.load(); }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_done{0};
    std::atomic<int> m_total{0};
};

// Whether work, if any, was asked to stop.
inline bool Stopped(const PageWork* work) {
    return work != nullptr && work->Cancelled();
}
