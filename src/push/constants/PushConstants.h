/*
 * Gives the payload keys, message types and stored values one spelling each, so that code that
 * reads a payload and code that routes on it compare the same text. PushController reads the keys
 * when it fills its message and matches the message types exactly, case included, against its
 * route table. The members are static inline, so the header needs no source file of its own.
 */
#pragma once

#include <QString>

// The push vocabulary shared by the registration, the preferences and the routing of opened
// messages: stored keys, preference values, app states, payload keys and message types.
class PushConstants {
public:
    static inline const QString APP_STATE_BACKGROUND = QStringLiteral("Background");
    static inline const QString APP_STATE_ACTIVE = QStringLiteral("Active");

    static inline const QString PUSH_SETTINGS = QStringLiteral("push_settings");
    // The first token the device ever received on Android; it survives every clear.
    static inline const QString ANDY_TOKEN = QStringLiteral("ANDY_TOKEN");
    static inline const QString PUSH_YES = QStringLiteral("Y");
    static inline const QString PUSH_NO = QStringLiteral("N");

    // The value under this key selects the route; a payload without it gives an empty type, which
    // matches no row of the route table.
    static inline const QString PUSH_KEY_MESSAGE_TYPE = QStringLiteral("msgType");
    static inline const QString PUSH_KEY_MESSAGE_ID = QStringLiteral("msgId");
    // For repNewCustPendOrder the US market needs this id, while the other markets need custOrdId.
    static inline const QString PUSH_KEY_ORDER_ID = QStringLiteral("ordId");
    static inline const QString PUSH_KEY_CUSTOMER_ORDER_ID = QStringLiteral("custOrdId");
    static inline const QString PUSH_KEY_OFFER_ID = QStringLiteral("offrId");
    static inline const QString PUSH_KEY_REP_ACCOUNT_NUMBER = QStringLiteral("acctNr");
    // Campaign number and year are copied into the message, but Message::field does not return
    // them, so a route cannot name them as its required field yet.
    static inline const QString PUSH_KEY_CAMPAIGN_NUMBER = QStringLiteral("cmpgnNr");
    static inline const QString PUSH_KEY_CAMPAIGN_YEAR = QStringLiteral("cmpgnYrNr");

    // A new type needs a constant here and a row in PushController::routeOf.
    static inline const QString PUSH_CUST_CAMPAIGN_OVER_SOON =
        QStringLiteral("custCampOverSoonNoOrd");
    static inline const QString PUSH_CUST_NEW_CAMPAIGN_ARRIVED = QStringLiteral("custNewCampStart");
    static inline const QString PUSH_CUST_ORDER_ACCEPTED_BY_REP =
        QStringLiteral("custOrderAccepted");
    static inline const QString PUSH_CUST_ORDER_REASSIGNMENT =
        QStringLiteral("custOrderReassigned");
    static inline const QString PUSH_REP_NEW_CUSTOMER_PENDING_ORDER =
        QStringLiteral("repNewCustPendOrder");
    static inline const QString PUSH_REP_ORDER_STATUS_CHANGED =
        QStringLiteral("repOrderStatusChanged");
    static inline const QString PUSH_REP_CAMPAIGN_OVER_SOON_NO_ORDER_PLACED =
        QStringLiteral("repCampOverSoonNoOrd");
    static inline const QString PUSH_REP_CAMPAIGN_OVER_SOON_PENDING_CUSTOMER_ORDER_WAITING =
        QStringLiteral("repCampOverSoonPendOrd");
    static inline const QString PUSH_REP_NEW_CAMPAIGN = QStringLiteral("repNewCampStart");
    static inline const QString PUSH_REP_NEW_OFFERS_LIMITED_TIME =
        QStringLiteral("repNewTimedOffer");
    static inline const QString PUSH_REP_NEW_OFFERS_QTY = QStringLiteral("repNewQtyOffer");
    static inline const QString PUSH_REP_DEALS_OF_THE_DAY = QStringLiteral("repDealOfDayOffer");
};
