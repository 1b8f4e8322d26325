/*
 * Supplies the base class with VK's template; the rest is inherited.
 */
#include "VKManager.h"

#include "core/constants/AppConstants.h"

VKManager::VKManager(const QString& mediaURL, EventBus* bus)
    : SocialShareManager(AppConstants::VK_SHARE_URL(), mediaURL, bus)
{}
