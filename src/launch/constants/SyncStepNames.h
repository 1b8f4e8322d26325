#pragma once

#include <QString>
#include <QStringList>

// The steps of the sync chains by name, in the one order every chain follows (a chain passes
// over the steps that are not its own), and the marks that steps leave for later ones. A
// feature that adds a step names it here, at its place in the order.
namespace SyncStepNames {
inline const QString SERVICE_LIST = QStringLiteral("serviceList");
inline const QString MARKET_SETTINGS = QStringLiteral("marketSettings");
inline const QString LIGHT_MARKET_SETTINGS = QStringLiteral("lightMarketSettings");
inline const QString REP_PROFILE = QStringLiteral("repProfile");
inline const QString PUBLIC_PROFILE = QStringLiteral("publicProfile");
inline const QString TRANSLATIONS = QStringLiteral("translations");
inline const QString CODE_LOOKUPS = QStringLiteral("codeLookups");
inline const QString ADDRESS_DATA = QStringLiteral("addressData");
inline const QString PHONE_DATA = QStringLiteral("phoneData");
inline const QString ITEM_CATALOGUE = QStringLiteral("itemCatalogue");
inline const QString CUSTOMERS = QStringLiteral("customers");
inline const QString SOCIAL_PROFILE = QStringLiteral("socialProfile");
inline const QString PROD_TYPE_LIMITS = QStringLiteral("prodTypeLimits");
inline const QString REP_PENDING_ORDERS = QStringLiteral("repPendingOrders");
inline const QString CUST_PENDING_ORDERS = QStringLiteral("custPendingOrders");
inline const QString MESSAGES = QStringLiteral("messages");
inline const QString DEALS = QStringLiteral("deals");
inline const QString VALIDATE_CUSTOMER = QStringLiteral("validateCustomer");
inline const QString FIND_REP = QStringLiteral("findRep");
inline const QString PROFILE_RELOAD = QStringLiteral("profileReload");

inline const QStringList ORDER{
    SERVICE_LIST, MARKET_SETTINGS, LIGHT_MARKET_SETTINGS, REP_PROFILE,        PUBLIC_PROFILE,
    TRANSLATIONS, CODE_LOOKUPS,    ADDRESS_DATA,          PHONE_DATA,         ITEM_CATALOGUE,
    CUSTOMERS,    SOCIAL_PROFILE,  PROD_TYPE_LIMITS,      REP_PENDING_ORDERS, CUST_PENDING_ORDERS,
    MESSAGES,     DEALS,           VALIDATE_CUSTOMER,     FIND_REP,           PROFILE_RELOAD};

// The customer validation found the customer's representatives: their public profile is
// looked up next.
inline const QString CUSTOMER_VALIDATED = QStringLiteral("customerValidated");
// The customer validation found nothing: the representative's public profile is loaded once
// more, and its answer ends the data steps.
inline const QString REP_PROFILE_RELOAD = QStringLiteral("repProfileReload");
} // namespace SyncStepNames
