/*
 * Runs the end of the splash: the spinner stops, a tween drives slideProgress from 0 to 1, and its
 * finish raises LAUNCH_FINISH on the bus given by setBus, if that still exists.
 */
#include "LandingSplash.h"

#include "core/events/EventBus.h"
#include "shell/events/AppEvent.h"
#include "shell/utils/StyleSheet.h"
#include "shell/utils/Tween.h"

#include <cmath>

LandingSplash::LandingSplash(QQuickItem* parent)
    : QQuickItem(parent)
{}

void LandingSplash::setBus(EventBus* bus)
{
    m_bus = bus;
}

double LandingSplash::restingTop() const
{
    return 20 * StyleSheet::instance()->scaleFactor();
}

int LandingSplash::slideMs(double scaleFactor)
{
    // Rounds up before multiplying: 1.25 becomes 2 and gives 2000 ms, not 1250.
    return int(std::ceil(scaleFactor)) * 1000;
}

void LandingSplash::closeSplash()
{
    // m_slide is not reset after the slide, so a repeated call never starts a second one.
    if (m_slide)
        return;
    m_spinning = false;
    Q_EMIT spinningChanged();
    m_slide = new Tween(this);
    m_slide->setFrom(0);
    m_slide->setTo(1);
    m_slide->setDuration(slideMs(StyleSheet::instance()->scaleFactor()));
    m_slide->setEasing(Tween::OutExpo);
    m_slide->onStep([this](double progress) {
        m_slideProgress = progress;
        Q_EMIT slideProgressChanged();
    });
    connect(m_slide, &Tween::finished, this, [this] {
        if (m_bus)
            m_bus->dispatch(AppEvent(AppEvent::LAUNCH_FINISH));
    });
    m_slide->start();
}
