#pragma once

#include <algorithm>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// How long since it was made, and the longest time the event loop did not
// turn meanwhile: a 10 ms ticker stands for input, and the longest gap
// between two ticks (or from the last tick to the end) is how long the
// window could not have answered.
struct StallFigures {
    qint64 ms;
    qint64 longestStallMs;
};

class StallWatch {
public:
    StallWatch() {
        m_clock.start();
        m_ticker.setInterval(10);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_lastTick);
            m_lastTick = now;
        });
        m_ticker.start();
    }
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    StallFigures Figures() const {
        const qint64 end = m_clock.elapsed();
        return {end, std::max(m_longest, end - m_lastTick)};
    }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};
