#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct AppConfigVO;
struct UserVO;

// The rules of the screen lock, apart from the controller's state so they can be checked alone.
class LockDecision {
public:
    // A representative whose PIN is neither skipped nor switched off. Without settings the PIN
    // counts as in use: a missing setting never opens the app.
    static bool isPinInUse(const UserVO& user, const AppConfigVO* settings);
    // As isPinInUse, and a PIN has been set: only then is the time of leaving recorded.
    static bool hasPinSet(const UserVO& user, const AppConfigVO* settings);
    // Whole seconds between leaving and now, halves rounded away from zero.
    static qint64 secondsAway(qint64 leftMs, qint64 nowMs);
    // Whether the app locks: the representative left at some known time and stayed away at
    // least the lock interval (minutes, as the settings file gives it). An interval that is not
    // a number counts as 0, so the app locks rather than stays open.
    static bool isLockDue(const std::optional<qint64>& leftMs, qint64 nowMs,
                          const QString& lockTimeInterval);
    // The entered PIN matches the stored one; text that is not a whole number of digits, or a
    // stored PIN of -1 (none), never matches.
    static bool pinMatches(int storedPin, const QString& entered);
};
