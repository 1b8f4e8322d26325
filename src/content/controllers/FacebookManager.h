#pragma once

#include "SocialShareManager.h"

// A share request on Facebook's share page (AppConstants::FACEBOOK_SHARE_URL).
class FacebookManager : public SocialShareManager {
public:
    FacebookManager(const QString& mediaURL, EventBus* bus);
};
