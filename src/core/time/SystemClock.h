/*
 * Reads the current time from Qt on each call, caching nothing.
 */
#pragma once

#include "Clock.h"

class SystemClock : public Clock {
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};
