#pragma once

#include <QDateTime>

// "Now" for the whole app. Production reads the system clock; tests install a clock they move.
class Clock {
public:
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC); }

    static Clock& current();
    // Installs clock for the whole process (nullptr restores the system clock); not owned.
    static void install(Clock* clock);
};
