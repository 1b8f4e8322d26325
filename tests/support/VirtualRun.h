#pragma once

#include "FakeTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>

#include <functional>

// Runs the event loop until done() holds, moving virtual time speed times faster than real time,
// so an app's delays pass quickly while a call still has real seconds to be answered. False
// when timeoutMs of real time pass first.
inline bool runUntil(FakeTime& time, const std::function<bool()>& done, int speed,
                     int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QElapsedTimer real;
    real.start();
    qint64 moved = 0;
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Objects let go of with deleteLater (closed overlays) go as in a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 elapsed = real.elapsed();
        time.advance((elapsed - moved) * speed);
        moved = elapsed;
    }
    return true;
}
