#include "PushController.h"

#include "AppConstants.h"
#include "EventBus.h"
#include "PushEvent.h"
#include "Utils.h"

void PushController::subscribe(EventBus& bus)
{
    bus.on(PushEvent::UPDATE_BADGE_COUNT, this, &PushController::updateNotificationBadge);
}

void PushController::updateNotificationBadge()
{
    if (Utils::getDeviceType() != Utils::DEVICE_IOS)
        return;
    m_badgeNumber = AppConstants::MESSAGE_COUNTER().toInt() +
                    AppConstants::OFFERS_COUNTER().toInt() + AppConstants::ORDER_COUNTER().toInt();
}

void PushController::resumePushFlow()
{
    isNotificationPaused = false;
}

void PushController::resumeBexaGlimraFlow()
{
    isBexaGlimraPaused = false;
}
