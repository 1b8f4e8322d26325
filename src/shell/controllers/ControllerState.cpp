/*
 * Answers questions the controller's parts share, with a fallback for each missing bean: no
 * network counts as offline, no sync state as not syncing, and no language model gives the default
 * texts.
 */
#include "ControllerState.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/NetworkManager.h"
#include "profile/model/IRepProfileModel.h"

bool ControllerState::isOnline() const
{
    return network && network->hasNetworkConnection();
}

bool ControllerState::isSyncing() const
{
    return sync && sync->isSyncing();
}

QString ControllerState::text(const QString& key) const
{
    return language ? language->languageResourceVO().text(key)
                    : LanguageResourceVO::defaultText(key);
}

bool ControllerState::isWebOrdering()
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    // The market settings are asked first; the profile counts only when they are missing or say
    // no, so one "Y" there is enough.
    if (settings && settings->isWebOrderingMarket())
        return true;
    const IRepProfileModel* profile = feature<IRepProfileModel>();
    return profile && profile->repProfile().isZantREP == AppConstants::ZANT_REP;
}
