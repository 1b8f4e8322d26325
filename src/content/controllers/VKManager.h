#pragma once

#include "SocialShareManager.h"

// A share request on VK's share page (AppConstants::VK_SHARE_URL).
class VKManager : public SocialShareManager {
public:
    VKManager(const QString& mediaURL, EventBus* bus);
};
