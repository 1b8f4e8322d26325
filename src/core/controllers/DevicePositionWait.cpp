/*
 * Runs a wait as two independent parts: a ticking timer that limits it, and a subscription to the
 * source that can outlast the timer. A position ends both, while a time-out or a muting error
 * stops the timer alone.
 */
#include "DevicePositionWait.h"

#include "core/records/JsConv.h"

DevicePositionWait::Start DevicePositionWait::start(QGeoPositionInfoSource* source)
{
    if (!source)
        return Start::NotSupported;
    stopTimer();
    unsubscribe();
    m_source = source;
    m_positionConnection = connect(source, &QGeoPositionInfoSource::positionUpdated, this,
                                   &DevicePositionWait::onPosition);
    m_errorConnection =
        connect(source, &QGeoPositionInfoSource::errorOccurred, this, &DevicePositionWait::onError);
    // A source already muted gets no timer, yet updates are still started below so that a later
    // grant can deliver a position.
    const bool mutedNow = isMutedError(source->error());
    if (!mutedNow) {
        m_ticks = 0;
        m_wait = Scheduler::current().every(TICK_MS, this, [this] { onTick(); });
    }
    source->startUpdates();
    return mutedNow ? Start::Muted : Start::Waiting;
}

bool DevicePositionWait::isMutedError(QGeoPositionInfoSource::Error error)
{
    return error == QGeoPositionInfoSource::AccessError ||
           error == QGeoPositionInfoSource::ClosedError;
}

void DevicePositionWait::onTick()
{
    // With 60 ticks of 1000 ms, ticks 1 to 59 return here and the 60th ends the wait after about a
    // minute.
    if (++m_ticks < TICKS)
        return;
    stopTimer();
    Q_EMIT timedOut();
}

void DevicePositionWait::onPosition(const QGeoPositionInfo& position)
{
    // Everything is released before found() is emitted, so a slot may call start() again without
    // its new wait being undone here.
    stopTimer();
    unsubscribe();
    if (m_source)
        m_source->stopUpdates();
    Q_EMIT found(JsConv::numberToText(position.coordinate().latitude()),
                 JsConv::numberToText(position.coordinate().longitude()));
}

// Muted while waiting ends the wait; the subscription stays for a later grant.
void DevicePositionWait::onError(QGeoPositionInfoSource::Error error)
{
    if (!isMutedError(error) || !m_wait)
        return;
    stopTimer();
    Q_EMIT muted();
}

void DevicePositionWait::stopTimer()
{
    if (m_wait)
        Scheduler::current().cancel(m_wait);
    m_wait = 0;
}

void DevicePositionWait::unsubscribe()
{
    disconnect(m_positionConnection);
    disconnect(m_errorConnection);
    m_positionConnection = {};
    m_errorConnection = {};
}
