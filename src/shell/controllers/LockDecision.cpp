/*
 * Decides, from its arguments alone, whether a PIN applies, whether an absence calls for the lock
 * and whether typed digits are the right PIN. hasPinSet builds on isPinInUse, and isLockDue
 * compares the rounded result of secondsAway with an interval turned from minutes into seconds. No
 * clock and no shared state is read here, so callers pass in both times.
 */
#include "LockDecision.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"

#include <cmath>

bool LockDecision::isPinInUse(const UserVO& user, const AppConfigVO* settings)
{
    if (user.isRep != 1)
        return false;
    return !settings || (settings->isSkipPin != 1 && settings->enableDisablePin != 0);
}

bool LockDecision::hasPinSet(const UserVO& user, const AppConfigVO* settings)
{
    return isPinInUse(user, settings) && user.pin != AppConstants::DEFAULT_PIN_CODE;
}

qint64 LockDecision::secondsAway(qint64 leftMs, qint64 nowMs)
{
    // 1499 ms gives 1 and 1500 ms gives 2; a clock set back in the meantime gives a negative
    // count.
    return qint64(std::llround(double(nowMs - leftMs) / 1000.0));
}

bool LockDecision::isLockDue(const std::optional<qint64>& leftMs, qint64 nowMs,
                             const QString& lockTimeInterval)
{
    if (!leftMs)
        return false;
    bool ok = false;
    const double minutes = lockTimeInterval.trimmed().toDouble(&ok);
    const double limit = ok && std::isfinite(minutes) ? minutes * 60 : 0;
    // An interval of "5" gives a limit of 300: 299 s away stays open, while 299500 ms rounds to
    // 300 and locks.
    return double(secondsAway(*leftMs, nowMs)) >= limit;
}

bool LockDecision::pinMatches(int storedPin, const QString& entered)
{
    if (storedPin == AppConstants::DEFAULT_PIN_CODE || entered.isEmpty())
        return false;
    for (const QChar c : entered) {
        // isDigit also accepts the digits of other scripts, hence the ASCII bound; signs and
        // spaces, which toInt would let through, stop here too.
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
    }
    bool ok = false;
    const int value = entered.toInt(&ok);
    // The comparison is by number, so "0042" matches a stored 42; digits that overflow an int
    // leave ok false and do not match.
    return ok && value == storedPin;
}
