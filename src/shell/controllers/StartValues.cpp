/*
 * Copies start flags from the key/value store into AppConstants and the configuration model. Both
 * the set-up sequence and the upgrade flow call it just before the local data load.
 */
#include "StartValues.h"

#include "configuration/model/AppConfigModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"

namespace {
const QString IS_RESETUP_PIN = QStringLiteral("isResetupPinAfterMaxPinAttempt");
const QString IS_RTL = QStringLiteral("IS_RTL");
const QString IS_REP_LOGOUT = QStringLiteral("isRepLogout");
const QString IS_OFFERS_LOADED = QStringLiteral("isOffersLoaded");
const QString IS_BROCHURE_PACKS_LOADED = QStringLiteral("isBrochurePacksLoaded");

bool storedTrue(const QString& key)
{
    return PersistenceModel::getValue(key).toBool();
}
} // namespace

void StartValues::setAppInitValues()
{
    const QVariant resetupPin = PersistenceModel::getValue(IS_RESETUP_PIN);
    // An absent key leaves the constant as it is; storedTrue would turn it into false.
    if (resetupPin.isValid())
        AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = resetupPin.toBool();
    applyLayoutDirection();
    AppConstants::isRepLogout = storedTrue(IS_REP_LOGOUT);
    AppConfigModel& config = *state().config;
    // The two load marks are only raised here: a stored false does not lower one already set.
    if (storedTrue(IS_OFFERS_LOADED))
        config.isOffersLoaded = true;
    if (storedTrue(IS_BROCHURE_PACKS_LOADED))
        config.isBrochurePacksLoaded = true;
}

void StartValues::applyLayoutDirection()
{
    AppConstants::setIS_RTL(storedTrue(IS_RTL));
}
