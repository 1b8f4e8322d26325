/*
 * Resets and completes the variable record by walking one table that pairs each text field's name
 * with a pointer to its member and a kind. The kind alone decides the treatment: clearFields
 * touches the PerHit entries, checkNullValues the PerHit and Market ones, and Kept entries pass
 * through both unchanged. A hit needs clearFields before its values are written and
 * checkNullValues after, since a later clear would wipe what the hit had filled in.
 */
#include "OmnitureConfigModel.h"

// Both passes see just the fields entered here, so a new QString member needs an entry too, or its
// value from one hit carries over into the next. The kind has to fit the field's lifetime: a run
// value entered as PerHit would be gone after the first clearFields. The bool members cannot be
// entered, because the member pointer is typed for QString.
const QList<OmnitureConfigModel::Field>& OmnitureConfigModel::fields()
{
    // Built on the first call and shared by all instances afterwards. That works because the
    // entries hold member pointers, not addresses of one object's fields; the object comes in
    // later through this->*.
    static const QList<Field> table{
        {QStringLiteral("charSet"), &OmnitureConfigModel::charSet, Field::Kept},
        {QStringLiteral("currencyCode"), &OmnitureConfigModel::currencyCode, Field::Market},
        {QStringLiteral("suiteId"), &OmnitureConfigModel::suiteId, Field::Kept},
        {QStringLiteral("trackingServer"), &OmnitureConfigModel::trackingServer, Field::Kept},
        {QStringLiteral("server"), &OmnitureConfigModel::server, Field::Kept},
        {QStringLiteral("account"), &OmnitureConfigModel::account, Field::Kept},
        {QStringLiteral("maskedUserID"), &OmnitureConfigModel::maskedUserID, Field::Kept},
        {QStringLiteral("page"), &OmnitureConfigModel::page, Field::PerHit},
        {QStringLiteral("channel"), &OmnitureConfigModel::channel, Field::PerHit},
        {QStringLiteral("country"), &OmnitureConfigModel::country, Field::Market},
        {QStringLiteral("language"), &OmnitureConfigModel::language, Field::Market},
        {QStringLiteral("userType"), &OmnitureConfigModel::userType, Field::PerHit},
        {QStringLiteral("deviceType"), &OmnitureConfigModel::deviceType, Field::Kept},
        {QStringLiteral("deviceOS"), &OmnitureConfigModel::deviceOS, Field::Kept},
        {QStringLiteral("appVersion"), &OmnitureConfigModel::appVersion, Field::Kept},
        {QStringLiteral("networkConnection"), &OmnitureConfigModel::networkConnection,
         Field::PerHit},
        {QStringLiteral("brochureName"), &OmnitureConfigModel::brochureName, Field::PerHit},
        {QStringLiteral("activityName"), &OmnitureConfigModel::activityName, Field::PerHit},
        {QStringLiteral("brochureViewType"), &OmnitureConfigModel::brochureViewType, Field::PerHit},
        {QStringLiteral("browseProductList"), &OmnitureConfigModel::browseProductList,
         Field::PerHit},
        {QStringLiteral("campaignID"), &OmnitureConfigModel::campaignID, Field::PerHit},
        {QStringLiteral("encryptedID"), &OmnitureConfigModel::encryptedID, Field::Kept},
        {QStringLiteral("products"), &OmnitureConfigModel::products, Field::PerHit},
        {QStringLiteral("purchaseID"), &OmnitureConfigModel::purchaseID, Field::PerHit},
        {QStringLiteral("events"), &OmnitureConfigModel::events, Field::PerHit},
        {QStringLiteral("campaignDetails"), &OmnitureConfigModel::campaignDetails, Field::PerHit},
        {QStringLiteral("repOptIn"), &OmnitureConfigModel::repOptIn, Field::PerHit},
        {QStringLiteral("findRepType"), &OmnitureConfigModel::findRepType, Field::PerHit},
        {QStringLiteral("customerRep"), &OmnitureConfigModel::customerRep, Field::PerHit},
        {QStringLiteral("needARepValue"), &OmnitureConfigModel::needARepValue, Field::PerHit},
        {QStringLiteral("searchKeyword"), &OmnitureConfigModel::searchKeyword, Field::PerHit},
        {QStringLiteral("searchResultCount"), &OmnitureConfigModel::searchResultCount,
         Field::PerHit},
        {QStringLiteral("quickAddRep"), &OmnitureConfigModel::quickAddRep, Field::PerHit},
        {QStringLiteral("ordersList"), &OmnitureConfigModel::ordersList, Field::PerHit},
        {QStringLiteral("pageName"), &OmnitureConfigModel::pageName, Field::PerHit},
        {QStringLiteral("hier1"), &OmnitureConfigModel::hier1, Field::Kept},
        {QStringLiteral("linkTrackVars"), &OmnitureConfigModel::linkTrackVars, Field::PerHit},
        {QStringLiteral("linkTrackEvents"), &OmnitureConfigModel::linkTrackEvents, Field::PerHit},
        {QStringLiteral("errorOccur"), &OmnitureConfigModel::errorOccur, Field::PerHit},
        {QStringLiteral("errorTrack"), &OmnitureConfigModel::errorTrack, Field::PerHit},
        {QStringLiteral("searchKeywordLocation"), &OmnitureConfigModel::searchKeywordLocation,
         Field::PerHit},
        {QStringLiteral("sharedItemName"), &OmnitureConfigModel::sharedItemName, Field::PerHit},
        {QStringLiteral("onlineOfflineStatus"), &OmnitureConfigModel::onlineOfflineStatus,
         Field::PerHit},
        {QStringLiteral("optinOptoutStatus"), &OmnitureConfigModel::optinOptoutStatus,
         Field::PerHit},
        {QStringLiteral("socialSharing"), &OmnitureConfigModel::socialSharing, Field::PerHit},
        {QStringLiteral("appNotificationType"), &OmnitureConfigModel::appNotificationType,
         Field::PerHit},
        {QStringLiteral("savedObjectName"), &OmnitureConfigModel::savedObjectName, Field::PerHit},
        {QStringLiteral("campaignNumber"), &OmnitureConfigModel::campaignNumber, Field::PerHit},
        {QStringLiteral("orderType"), &OmnitureConfigModel::orderType, Field::PerHit},
        {QStringLiteral("orderValueAccepted"), &OmnitureConfigModel::orderValueAccepted,
         Field::PerHit},
        {QStringLiteral("rejectReason"), &OmnitureConfigModel::rejectReason, Field::PerHit},
        {QStringLiteral("repNameId"), &OmnitureConfigModel::repNameId, Field::PerHit},
        {QStringLiteral("nameofTypeAdded"), &OmnitureConfigModel::nameofTypeAdded, Field::PerHit},
        {QStringLiteral("multimediaSocialSharing"), &OmnitureConfigModel::multimediaSocialSharing,
         Field::PerHit},
        {QStringLiteral("customerLoginChannel"), &OmnitureConfigModel::customerLoginChannel,
         Field::PerHit},
        {QStringLiteral("deleteContactNameID"), &OmnitureConfigModel::deleteContactNameID,
         Field::PerHit},
        {QStringLiteral("userLocationDetail"), &OmnitureConfigModel::userLocationDetail,
         Field::PerHit},
        {QStringLiteral("findRepResultCount"), &OmnitureConfigModel::findRepResultCount,
         Field::PerHit},
        {QStringLiteral("hier"), &OmnitureConfigModel::hier, Field::PerHit},
        {QStringLiteral("purchase"), &OmnitureConfigModel::purchase, Field::PerHit},
        {QStringLiteral("shippingCharges"), &OmnitureConfigModel::shippingCharges, Field::PerHit},
        {QStringLiteral("taxAmount"), &OmnitureConfigModel::taxAmount, Field::PerHit},
        {QStringLiteral("orderValueOnAcceptOffer"), &OmnitureConfigModel::orderValueOnAcceptOffer,
         Field::PerHit},
        {QStringLiteral("orderValueOnRejectOffer"), &OmnitureConfigModel::orderValueOnRejectOffer,
         Field::PerHit},
        {QStringLiteral("quickPayMethod"), &OmnitureConfigModel::quickPayMethod, Field::PerHit},
        {QStringLiteral("dealOfferDetails"), &OmnitureConfigModel::dealOfferDetails, Field::PerHit},
        {QStringLiteral("orderID"), &OmnitureConfigModel::orderID, Field::PerHit},
    };
    return table;
}

// Prepares the record for the next hit. With events "event7", errorOccur "true" and currencyCode
// "USD" left from the last one, events is emptied, errorOccur ends as "false" and currencyCode
// stays "USD", being a Market field.
void OmnitureConfigModel::clearFields()
{
    for (const Field& field : fields()) {
        // Market fields are skipped here though checkNullValues covers them: the market is set
        // apart from the hits and has to survive from one to the next.
        if (field.kind == Field::PerHit)
            this->*field.member = QStringLiteral("");
    }
    // Has to follow the loop. errorOccur is itself a PerHit entry, so the loop has just blanked
    // it, and setting "false" any earlier would be undone.
    errorOccur = QStringLiteral("false");
}

// Replaces null texts and leaves every other value alone, so it can run again without changing the
// record further.
void OmnitureConfigModel::checkNullValues()
{
    // Has to come before the loop, which would turn a null errorOccur into an empty text; this
    // test would then no longer fire and the default "false" would be lost.
    if (errorOccur.isNull())
        errorOccur = QStringLiteral("false");
    for (const Field& field : fields()) {
        // A Kept field may stay null past this point. suiteId, for example, starts out null and
        // remains so until something assigns it, so readers of the record must expect null there.
        // page and channel also start null, but as PerHit fields they are filled.
        if (field.kind != Field::Kept && (this->*field.member).isNull())
            this->*field.member = QStringLiteral("");
    }
}
