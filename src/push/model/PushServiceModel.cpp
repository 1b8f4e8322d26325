#include "PushServiceModel.h"

#include "EventBus.h"
#include "PushEvent.h"

void PushServiceModel::subscribe(EventBus& bus)
{
    m_bus = &bus;
    bus.on(PushEvent::REGISTER, this, &PushServiceModel::onPreferences);
    bus.on(PushEvent::UN_REGISTER, this, &PushServiceModel::onPreferences);
}

void PushServiceModel::onPreferences(const Event& event)
{
    m_cachedPreferences = event.dataMap();
    const bool unregisters =
        m_cachedPreferences.value(QStringLiteral("subscribeCampaignOfferNotification")) == PUSH_NO;
    m_bus->raise(unregisters ? PushEvent::UN_REGISTER_SUCESSFUL
                             : PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL);
}
