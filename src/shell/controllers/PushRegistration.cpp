/*
 * Builds the map of push preferences and sends it over the event bus. The two public methods
 * differ just in the value they pass to send, which gives each preference that same value.
 */
#include "PushRegistration.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "ControllerState.h"
#include "core/events/EventBus.h"
#include "shell/events/PushEvent.h"

namespace {
const QString PUSH_YES = QStringLiteral("Y");
const QString PUSH_NO = QStringLiteral("N");
} // namespace

void PushRegistration::registerRepForPushNotifications()
{
    send(PUSH_YES);
}

void PushRegistration::unRegisterRepForPushNotifications()
{
    send(PUSH_NO);
}

void PushRegistration::send(const QString& value)
{
    QVariantMap preferences{{QStringLiteral("subscribeCampaignOfferNotification"), value},
                            {QStringLiteral("subscribeCampaignOrderNotifications"), value}};
    const AppConfigVO* settings = state().config->settings();
    const FullRepOrderingVO* fullOrdering = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Unregistering sends two entries of "N", or three when the full ordering block switches the
    // generic notifications on. Missing settings or a missing block leave it at two.
    if (fullOrdering && fullOrdering->enableGenericPushNotification != 0)
        preferences.insert(QStringLiteral("subscribeGenericNotifications"), value);
    state().bus->dispatch(PushEvent(PushEvent::UN_REGISTER, preferences));
}
