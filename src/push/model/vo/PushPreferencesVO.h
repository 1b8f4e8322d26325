#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// The device's push preferences, stored whole under "push_settings". On the bus they travel as
// the map of these fields (Records::toMap), read back with Records::fromMap. Held by value:
// every holder has its own copy.
struct PushPreferencesVO {
    Q_GADGET
    Q_PROPERTY(QString devcId MEMBER devcId)
    Q_PROPERTY(QString deviceToken MEMBER deviceToken)
    Q_PROPERTY(bool isRep MEMBER isRep)
    Q_PROPERTY(bool isRepAlreadyRegistered MEMBER isRepAlreadyRegistered)
    Q_PROPERTY(QString repAccountNumber MEMBER repAccountNumber)
    Q_PROPERTY(QString platformName MEMBER platformName)
    Q_PROPERTY(QString applicationName MEMBER applicationName)
    Q_PROPERTY(QString customerId MEMBER customerId)
    Q_PROPERTY(QString pushNotifications MEMBER pushNotifications)
    Q_PROPERTY(QString subscribeCampaignOfferNotification MEMBER subscribeCampaignOfferNotification)
    Q_PROPERTY(
        QString subscribeCampaignOrderNotifications MEMBER subscribeCampaignOrderNotifications)
    Q_PROPERTY(QString subscribeGenericNotifications MEMBER subscribeGenericNotifications)
    Q_PROPERTY(bool isNetworkFailure MEMBER isNetworkFailure)

public:
    QString devcId = QStringLiteral("");
    QString deviceToken = QStringLiteral("");
    bool isRep = false;
    bool isRepAlreadyRegistered = false;
    QString repAccountNumber = QStringLiteral("");
    QString platformName = QStringLiteral("");
    QString applicationName = QStringLiteral("");
    QString customerId = QStringLiteral("");
    QString pushNotifications = QStringLiteral("");
    QString subscribeCampaignOfferNotification = QStringLiteral("");
    QString subscribeCampaignOrderNotifications = QStringLiteral("");
    QString subscribeGenericNotifications = QStringLiteral("");
    bool isNetworkFailure = false;

    bool operator==(const PushPreferencesVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PUSH_PREFERENCES_MEMBERS = RecordMembers::declare<PushPreferencesVO>({
    {"devcId", &PushPreferencesVO::devcId},
    {"deviceToken", &PushPreferencesVO::deviceToken},
    {"isRep", &PushPreferencesVO::isRep},
    {"isRepAlreadyRegistered", &PushPreferencesVO::isRepAlreadyRegistered},
    {"repAccountNumber", &PushPreferencesVO::repAccountNumber},
    {"platformName", &PushPreferencesVO::platformName},
    {"applicationName", &PushPreferencesVO::applicationName},
    {"customerId", &PushPreferencesVO::customerId},
    {"pushNotifications", &PushPreferencesVO::pushNotifications},
    {"subscribeCampaignOfferNotification", &PushPreferencesVO::subscribeCampaignOfferNotification},
    {"subscribeCampaignOrderNotifications",
     &PushPreferencesVO::subscribeCampaignOrderNotifications},
    {"subscribeGenericNotifications", &PushPreferencesVO::subscribeGenericNotifications},
    {"isNetworkFailure", &PushPreferencesVO::isNetworkFailure},
});
