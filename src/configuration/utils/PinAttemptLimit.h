#pragma once

#include <QString>

#include <algorithm>

class AppConfigModel;

// The wrong PINs allowed before the app asks for the password, and the stored flag that says
// it asks. The count lives with the user record (encrypted database), the flag in the key/value
// store: the two are written one after the other, the count first, so a start after a kill
// between them finds the count at the limit with the flag not yet lowered. settle() takes that
// state for what it is, the limit reached, so a kill never buys another round of PIN tries.
class PinAttemptLimit {
public:
    static inline const QString RESETUP_PIN_KEY = QStringLiteral("isResetupPinAfterMaxPinAttempt");
    static constexpr int DEFAULT_LIMIT = 5;

    // The market's limit, DEFAULT_LIMIT while no market settings say otherwise.
    static int limit(const AppConfigModel& config);
    // Whether count wrong tries end the pad under the market's limit. A limit of 1 or less
    // ends it at the first wrong PIN: a market cannot turn the limit off.
    static bool reached(int count, int limit) { return count >= std::max(limit, 1); }
    // After the user record and the market settings are read: a count at the limit lowers the
    // flag, in memory and in the store.
    static void settle(const AppConfigModel& config);
};
