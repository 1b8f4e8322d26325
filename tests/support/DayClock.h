#pragma once

#include "core/time/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

// Real time running on from a chosen moment: a running app keeps its timers and waits while
// its day is that one.
class DayClock : public Clock {
public:
    explicit DayClock(const QDateTime& start)
        : m_start(start.toMSecsSinceEpoch())
    {
        m_started.start();
    }
    qint64 nowMs() const override { return m_start + m_started.elapsed(); }

private:
    qint64 m_start;
    QElapsedTimer m_started;
};
