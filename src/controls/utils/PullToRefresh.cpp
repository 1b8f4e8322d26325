/*
 * Follows one pull through two flags: an accepted press() starts following, move() arms or disarms
 * by distance, and release() ends both and emits reload if the pull was armed. Without an accepted
 * press, move() and release() do nothing.
 */
#include "PullToRefresh.h"

#include <cmath>

PullToRefresh::PullToRefresh(QObject* parent)
    : QObject(parent)
{}

void PullToRefresh::setThreshold(double threshold)
{
    if (m_threshold == threshold)
        return;
    m_threshold = threshold;
    Q_EMIT thresholdChanged();
}

void PullToRefresh::setRequiresRows(bool required)
{
    if (m_requiresRows == required)
        return;
    m_requiresRows = required;
    Q_EMIT rulesChanged();
}

void PullToRefresh::setHasRows(bool hasRows)
{
    if (m_hasRows == hasRows)
        return;
    m_hasRows = hasRows;
    Q_EMIT rulesChanged();
}

void PullToRefresh::setBlocked(bool blocked)
{
    if (m_blocked == blocked)
        return;
    m_blocked = blocked;
    Q_EMIT rulesChanged();
}

bool PullToRefresh::press()
{
    if (m_blocked || (m_requiresRows && !m_hasRows))
        return false;
    setFollowing(true);
    return true;
}

void PullToRefresh::move(double scrollY)
{
    // A NaN position would become the progress and, failing both comparisons below, would disarm
    // the pull.
    if (!m_following || m_blocked || std::isnan(scrollY))
        return;
    // A position of -75 gives 50 and one of -300 gives 200.
    m_progress = std::abs(scrollY) * 100 / FULL_PULL;
    Q_EMIT progressChanged();
    // The comparison is strict: with a threshold of 150, -151 arms while -150 falls to the last
    // branch and disarms.
    if (scrollY < -m_threshold) {
        setArmed(true);
    } else if (scrollY >= 0) {
        Q_EMIT resetProgress();
    } else {
        setArmed(false);
    }
}

bool PullToRefresh::release()
{
    if (!m_following)
        return false;
    setFollowing(false);
    if (!m_armed)
        return false;
    // Disarmed before the signal, so a reload handler already sees the pull as over.
    setArmed(false);
    Q_EMIT reload();
    return true;
}

void PullToRefresh::setFollowing(bool following)
{
    if (m_following == following)
        return;
    m_following = following;
    Q_EMIT followingChanged();
}

void PullToRefresh::setArmed(bool armed)
{
    if (m_armed == armed)
        return;
    m_armed = armed;
    Q_EMIT armedChanged();
}
