/*
 * Supplies the base class with Facebook's template; the rest is inherited.
 */
#include "FacebookManager.h"

#include "core/constants/AppConstants.h"

FacebookManager::FacebookManager(const QString& mediaURL, EventBus* bus)
    : SocialShareManager(AppConstants::FACEBOOK_SHARE_URL(), mediaURL, bus)
{}
