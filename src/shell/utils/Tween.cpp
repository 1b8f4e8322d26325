/*
 * Moves a number from a start value to an end value over time. start fixes the start value, start
 * time and scaled duration, applies the first value and schedules two callbacks: a repeating one
 * for the values between and a single one for the end. apply turns progress into a value and
 * passes it to the target property and the step callback.
 */
#include "Tween.h"

#include "AnimationSpeed.h"
#include "core/time/Clock.h"

#include <cmath>

namespace {
QEasingCurve::Type curveOf(Tween::Easing easing)
{
    switch (easing) {
    case Tween::OutExpo:
        return QEasingCurve::OutExpo;
    case Tween::OutQuart:
        return QEasingCurve::OutQuart;
    case Tween::Linear:
        break;
    }
    return QEasingCurve::Linear;
}
} // namespace

Tween::Tween(QObject* parent)
    : QObject(parent)
{}

void Tween::setTarget(QObject* target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT changed();
}

void Tween::setPropertyName(const QString& property)
{
    if (m_property == property)
        return;
    m_property = property;
    Q_EMIT changed();
}

void Tween::setFrom(double from)
{
    m_from = from;
    Q_EMIT changed();
}

void Tween::setTo(double to)
{
    m_to = to;
    Q_EMIT changed();
}

void Tween::setDuration(int ms)
{
    m_duration = qMax(0, ms);
    Q_EMIT changed();
}

void Tween::setEasing(Easing easing)
{
    m_easing = easing;
    Q_EMIT changed();
}

void Tween::start()
{
    stop();
    // A NaN start value is replaced by the property's current value; with no target or property,
    // the tween begins at its end value and stays there.
    const bool fromTarget = std::isnan(m_from) && m_target && !m_property.isEmpty();
    m_startValue = fromTarget ? m_target->property(m_property.toUtf8().constData()).toDouble()
                              : (std::isnan(m_from) ? m_to : m_from);
    m_startedAt = Clock::current().nowMs();
    m_runMs = AnimationSpeed::scaled(m_duration);
    setRunning(true);
    apply(0);
    Scheduler& scheduler = Scheduler::current();
    // A run of 0 ms needs no frames, and frame divides by m_runMs; finish still comes through the
    // scheduler, after start has returned.
    if (m_runMs > 0)
        m_frames = scheduler.every(FRAME_MS, this, [this] { frame(); });
    m_end = scheduler.after(m_runMs, this, [this] { finish(); });
}

void Tween::stop()
{
    Scheduler& scheduler = Scheduler::current();
    scheduler.cancel(m_frames);
    scheduler.cancel(m_end);
    m_frames = m_end = 0;
    setRunning(false);
}

void Tween::frame()
{
    const double elapsed = double(Clock::current().nowMs() - m_startedAt);
    // 400 ms into a 1000 ms run gives 0.4; a late frame is held at 1.
    apply(qBound(0.0, elapsed / m_runMs, 1.0));
}

void Tween::finish()
{
    // Frames stop before the last value is applied, so none can follow it.
    Scheduler::current().cancel(m_frames);
    m_frames = m_end = 0;
    apply(1);
    // Running is already false when finished is emitted, so a handler may start the tween again.
    setRunning(false);
    Q_EMIT finished();
}

void Tween::apply(double progress)
{
    const QEasingCurve curve(curveOf(m_easing));
    // Linear from 100 to 20 at progress 0.25 gives 100 + (20 - 100) * 0.25 = 80.
    const double value = m_startValue + (m_to - m_startValue) * curve.valueForProgress(progress);
    // The guarded pointer turns null when the target is destroyed, so the run goes on without
    // writing to it.
    if (m_target && !m_property.isEmpty())
        m_target->setProperty(m_property.toUtf8().constData(), value);
    if (m_step)
        m_step(value);
}

void Tween::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}
