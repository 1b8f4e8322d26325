#pragma once

#include "core/context/Bean.h"

#include <QList>
#include <QString>

// The variable record of analytics: one for the whole run, filled afresh for every hit. The
// run values (account, trackingServer, server, encryptedID) and the market values (country,
// language, currencyCode) outlive a hit; every per-hit field is reset before each hit. A null
// text is a field that holds no value yet.
class OmnitureConfigModel : public Bean {
    Q_OBJECT
public:
    struct Field {
        enum Kind { Kept, Market, PerHit };
        QString name;
        QString OmnitureConfigModel::*member;
        Kind kind;
    };
    // Every text field with how it lives across hits, in the record's order.
    static const QList<Field>& fields();

    using Bean::Bean;

    // Before each hit: every per-hit field empty, errorOccur "false".
    void clearFields();
    // Just before the send: every per-hit and market field without a value becomes empty,
    // errorOccur "false".
    void checkNullValues();

    QString charSet = QStringLiteral("UTF-8");
    QString currencyCode = QStringLiteral("USD");
    QString suiteId;
    QString trackingServer;
    QString server;
    QString account;
    QString maskedUserID;
    QString page;
    QString channel;
    QString country = QStringLiteral("");
    QString language = QStringLiteral("");
    QString userType = QStringLiteral("");
    QString deviceType = QStringLiteral("");
    QString deviceOS = QStringLiteral("");
    QString appVersion = QStringLiteral("");
    bool isTraceOn = true;
    bool trackInOfflineMode = true;
    QString networkConnection = QStringLiteral("");
    QString brochureName = QStringLiteral("");
    QString activityName = QStringLiteral("");
    QString brochureViewType = QStringLiteral("");
    QString browseProductList = QStringLiteral("");
    QString campaignID = QStringLiteral("");
    QString encryptedID = QStringLiteral("");
    QString products = QStringLiteral("");
    QString purchaseID = QStringLiteral("");
    QString events = QStringLiteral("");
    QString campaignDetails = QStringLiteral("");
    QString repOptIn = QStringLiteral("");
    QString findRepType = QStringLiteral("");
    QString customerRep = QStringLiteral("");
    QString needARepValue = QStringLiteral("");
    QString searchKeyword = QStringLiteral("");
    QString searchResultCount = QStringLiteral("");
    QString quickAddRep = QStringLiteral("");
    QString ordersList = QStringLiteral("");
    QString pageName = QStringLiteral("");
    QString hier1 = QStringLiteral("");
    QString linkTrackVars = QStringLiteral("");
    QString linkTrackEvents = QStringLiteral("");
    QString errorOccur = QStringLiteral("false");
    QString errorTrack = QStringLiteral("");
    QString searchKeywordLocation = QStringLiteral("");
    QString sharedItemName = QStringLiteral("");
    QString onlineOfflineStatus = QStringLiteral("");
    QString optinOptoutStatus = QStringLiteral("");
    QString socialSharing = QStringLiteral("");
    QString appNotificationType = QStringLiteral("");
    QString savedObjectName = QStringLiteral("");
    QString campaignNumber = QStringLiteral("");
    QString orderType = QStringLiteral("");
    QString orderValueAccepted = QStringLiteral("");
    QString rejectReason = QStringLiteral("");
    QString repNameId = QStringLiteral("");
    QString nameofTypeAdded = QStringLiteral("");
    QString multimediaSocialSharing = QStringLiteral("");
    QString customerLoginChannel = QStringLiteral("");
    QString deleteContactNameID = QStringLiteral("");
    QString userLocationDetail = QStringLiteral("");
    QString findRepResultCount = QStringLiteral("");
    QString hier = QStringLiteral("");
    QString purchase = QStringLiteral("");
    QString shippingCharges = QStringLiteral("");
    QString taxAmount = QStringLiteral("");
    QString orderValueOnAcceptOffer = QStringLiteral("");
    QString orderValueOnRejectOffer = QStringLiteral("");
    QString quickPayMethod = QStringLiteral("");
    QString dealOfferDetails = QStringLiteral("");
    QString orderID = QStringLiteral("");
};
