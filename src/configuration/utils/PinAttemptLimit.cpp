/*
 * Reads the wrong-PIN limit from the market settings and, once the user's count has reached it,
 * lowers the flag; below the limit settle() changes nothing.
 */
#include "PinAttemptLimit.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"

int PinAttemptLimit::limit(const AppConfigModel& config)
{
    const AppConfigVO* settings = config.settings();
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? block->maxRetriesForInvalidPIN : DEFAULT_LIMIT;
}

void PinAttemptLimit::settle(const AppConfigModel& config)
{
    if (!reached(config.userVO().pinAttemptCount, limit(config)))
        return;
    AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = false;
    const QVariant stored = PersistenceModel::getValue(RESETUP_PIN_KEY);
    // A missing entry counts as not yet lowered and is written; a stored false is left alone,
    // sparing a write.
    if (!stored.isValid() || stored.toBool())
        PersistenceModel::setValue(RESETUP_PIN_KEY, false);
}
