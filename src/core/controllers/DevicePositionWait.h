#pragma once

#include "core/time/Scheduler.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

// Waits for the device position on the app's shared source (SystemController::geoLocation) for
// the models that need one: at most TICKS ticks of TICK_MS, then timedOut(). The subscription
// stays after the time-out and after a muted start, so a later fix is still reported, once.
// One subscription at a time: asking again while waiting replaces the wait.
//
// Muted: the source reports that location is refused to the app (access error) or switched
// off (closed).
class DevicePositionWait : public QObject {
    Q_OBJECT
public:
    static constexpr int TICKS = 60;
    static constexpr int TICK_MS = 1000;

    enum class Start { NotSupported, Muted, Waiting };

    using QObject::QObject;

    // source null: no location facility, nothing is subscribed. Muted: reported only by the
    // return value, no timer is started.
    Start start(QGeoPositionInfoSource* source);
    bool isSubscribed() const { return bool(m_positionConnection); }
    bool isTiming() const { return m_wait != 0; }

    static bool isMutedError(QGeoPositionInfoSource::Error error);

Q_SIGNALS:
    // The position as texts, in the app's number form.
    void found(const QString& latitude, const QString& longitude);
    // Location was refused or switched off while the timer ran.
    void muted();
    void timedOut();

private:
    void onPosition(const QGeoPositionInfo& position);
    void onError(QGeoPositionInfoSource::Error error);
    void onTick();
    void stopTimer();
    void unsubscribe();

    QPointer<QGeoPositionInfoSource> m_source;
    QMetaObject::Connection m_positionConnection;
    QMetaObject::Connection m_errorConnection;
    Scheduler::Handle m_wait = 0;
    int m_ticks = 0;
};
