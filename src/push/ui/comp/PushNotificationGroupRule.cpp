/*
 * Turns the toggle states into the field map of a fresh PushPreferencesVO, writing PUSH_YES or
 * PUSH_NO for each; the fields not set here keep the record's defaults.
 */
#include "PushNotificationGroupRule.h"

#include "core/records/Records.h"
#include "push/constants/PushConstants.h"
#include "push/model/vo/PushPreferencesVO.h"

namespace {
QString valueOf(bool on)
{
    return on ? PushConstants::PUSH_YES : PushConstants::PUSH_NO;
}
} // namespace

QVariantMap PushNotificationGroupRule::preferencesFor(bool campaignOffers, bool campaignOrders,
                                                      bool genericPush, bool genericShown)
{
    PushPreferencesVO record;
    record.subscribeCampaignOfferNotification = valueOf(campaignOffers);
    record.subscribeCampaignOrderNotifications = valueOf(campaignOrders);
    // Where the group is hidden, genericPush is ignored, even when true.
    if (genericShown)
        record.subscribeGenericNotifications = valueOf(genericPush);
    return Records::toMap(record);
}
