#pragma once

#include "core/time/Scheduler.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <limits>

// A value animation driven by the app's Scheduler and Clock rather than the render loop, so
// virtual time in tests moves it exactly: the last value is applied at start + duration, never
// a frame later. Durations pass through AnimationSpeed. It animates a numeric property of
// target, or hands each value to a step callback (C++).
// QML: Tween { id: slide; target: panel; property: "y"; to: 0; duration: 1000; easing:
// Tween.OutExpo }
class Tween : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY changed)
    Q_PROPERTY(QString property READ propertyName WRITE setPropertyName NOTIFY changed)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY changed)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY changed)
    Q_PROPERTY(Easing easing READ easing WRITE setEasing NOTIFY changed)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    enum Easing { Linear, OutExpo, OutQuart };
    Q_ENUM(Easing)

    static constexpr int FRAME_MS = 16;

    explicit Tween(QObject* parent = nullptr);

    QObject* target() const { return m_target; }
    void setTarget(QObject* target);
    QString propertyName() const { return m_property; }
    void setPropertyName(const QString& property);
    // NaN (the default) starts from the target's current value.
    double from() const { return m_from; }
    void setFrom(double from);
    double to() const { return m_to; }
    void setTo(double to);
    int duration() const { return m_duration; }
    void setDuration(int ms);
    Easing easing() const { return m_easing; }
    void setEasing(Easing easing);
    bool isRunning() const { return m_running; }

    void onStep(std::function<void(double)> step) { m_step = std::move(step); }

    Q_INVOKABLE void start();
    // Stops where it is; finished is not emitted.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void finished();
    void changed();
    void runningChanged();

private:
    void frame();
    void finish();
    void apply(double progress);
    void setRunning(bool running);

    QPointer<QObject> m_target;
    QString m_property;
    double m_from = std::numeric_limits<double>::quiet_NaN();
    double m_to = 0;
    int m_duration = 250;
    Easing m_easing = Linear;
    bool m_running = false;
    double m_startValue = 0;
    qint64 m_startedAt = 0;
    int m_runMs = 0;
    Scheduler::Handle m_frames = 0;
    Scheduler::Handle m_end = 0;
    std::function<void(double)> m_step;
};
