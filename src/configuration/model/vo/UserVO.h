#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The one user of the device: market and language, representative or customer, how far
// set-up has gone, a representative's sign-in data, PIN and session token, a customer's
// representative and the last sync. Kept as the single row of "UserVO_Tbl" in the encrypted
// database only: the password and the PIN never go to the key/value store, the plain
// database, a log or QML.
//
// Flags are integers (1 yes, 0 no). Texts marked "absent" are null texts, which differ from "".
// The three nested records belong to the profile and customer features, which sit above this
// one: they are held untyped and stored with their class, so they read back as records of
// their own class once that class is registered (RecordRegistry::add<T>()).
struct UserVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(int pin MEMBER pin)
    Q_PROPERTY(int pinAttemptCount MEMBER pinAttemptCount)
    Q_PROPERTY(QString marketId MEMBER marketId)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(QString marketCode MEMBER marketCode)
    Q_PROPERTY(QString devKey MEMBER devKey)
    Q_PROPERTY(int appVersion MEMBER appVersion)
    Q_PROPERTY(int isRep MEMBER isRep)
    Q_PROPERTY(int userModeSkip MEMBER userModeSkip)
    Q_PROPERTY(int isOptIn MEMBER isOptIn)
    Q_PROPERTY(int hasRep MEMBER hasRep)
    Q_PROPERTY(int isSetupDone MEMBER isSetupDone)
    Q_PROPERTY(QString customerEmail MEMBER customerEmail)
    Q_PROPERTY(QString customerUserId MEMBER customerUserId)
    Q_PROPERTY(QString customerType MEMBER customerType)
    Q_PROPERTY(QDateTime lastSync MEMBER lastSync)
    Q_PROPERTY(int isBrochureListLoaded MEMBER isBrochureListLoaded)
    Q_PROPERTY(int maxSearchResults MEMBER maxSearchResults)
    Q_PROPERTY(QVariant selectedRepProfile MEMBER selectedRepProfile)
    Q_PROPERTY(QString addrCSVLastUpdated MEMBER addrCSVLastUpdated)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(int isLocalAssociatedOnly MEMBER isLocalAssociatedOnly)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString defaultCustomerName MEMBER defaultCustomerName)
    Q_PROPERTY(QString defaultCustomerId MEMBER defaultCustomerId)
    Q_PROPERTY(QString accessCode MEMBER accessCode)
    Q_PROPERTY(QString accessToken MEMBER accessToken)
    Q_PROPERTY(double defaultOrdTypeIndex MEMBER defaultOrdTypeIndex)
    Q_PROPERTY(QVariant repDummyCustomer MEMBER repDummyCustomer)
    Q_PROPERTY(QVariant defaultCustomerDetailVo MEMBER defaultCustomerDetailVo)

public:
    QString userId = QStringLiteral("");
    QString password = QStringLiteral("");
    // -1 (AppConstants::DEFAULT_PIN_CODE): no PIN.
    int pin = -1;
    // Wrong PINs in a row at the pads with a limit, kept so that a restart gives no fresh tries.
    int pinAttemptCount = 0;
    QString marketId = QStringLiteral("");
    QString langCode = QStringLiteral("");
    QString marketCode = QStringLiteral("");
    QString devKey = QStringLiteral("");
    int appVersion = 0;
    int isRep = 0;
    int userModeSkip = 0;
    int isOptIn = 0;
    int hasRep = 0;
    int isSetupDone = 0;
    QString customerEmail = QStringLiteral("");
    QString customerUserId = QStringLiteral("");
    QString customerType = QStringLiteral("");
    // Absent (invalid) until the first sync or set-up completion.
    QDateTime lastSync;
    int isBrochureListLoaded = 0;
    int maxSearchResults = 1;
    // The customer's representative (a RepProfileVO); absent until chosen.
    QVariant selectedRepProfile;
    QString addrCSVLastUpdated = QStringLiteral("");
    QString token;
    // -1 not set, 1 chosen on the device only, 2 registered with the representative,
    // 0 confirmed.
    int isLocalAssociatedOnly = -1;
    QString acctNr;
    QString defaultCustomerName = QStringLiteral("");
    QString defaultCustomerId;
    QString accessCode;
    QString accessToken;
    double defaultOrdTypeIndex = 0;
    // The representative as a pseudo-customer (a CustomerDetailsVO); absent until made.
    QVariant repDummyCustomer;
    // The customer that features work for by default (a CustomerDetailsVO); empty at first.
    QVariant defaultCustomerDetailVo = QVariantMap();

    bool operator==(const UserVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool USER_MEMBERS = RecordMembers::declare<UserVO>({
    {"id", &UserVO::id},
    {"userId", &UserVO::userId},
    {"password", &UserVO::password},
    {"pin", &UserVO::pin},
    {"pinAttemptCount", &UserVO::pinAttemptCount},
    {"marketId", &UserVO::marketId},
    {"langCode", &UserVO::langCode},
    {"marketCode", &UserVO::marketCode},
    {"devKey", &UserVO::devKey},
    {"appVersion", &UserVO::appVersion},
    {"isRep", &UserVO::isRep},
    {"userModeSkip", &UserVO::userModeSkip},
    {"isOptIn", &UserVO::isOptIn},
    {"hasRep", &UserVO::hasRep},
    {"isSetupDone", &UserVO::isSetupDone},
    {"customerEmail", &UserVO::customerEmail},
    {"customerUserId", &UserVO::customerUserId},
    {"customerType", &UserVO::customerType},
    {"lastSync", &UserVO::lastSync},
    {"isBrochureListLoaded", &UserVO::isBrochureListLoaded},
    {"maxSearchResults", &UserVO::maxSearchResults},
    {"selectedRepProfile", &UserVO::selectedRepProfile},
    {"addrCSVLastUpdated", &UserVO::addrCSVLastUpdated},
    {"token", &UserVO::token},
    {"isLocalAssociatedOnly", &UserVO::isLocalAssociatedOnly},
    {"acctNr", &UserVO::acctNr},
    {"defaultCustomerName", &UserVO::defaultCustomerName},
    {"defaultCustomerId", &UserVO::defaultCustomerId},
    {"accessCode", &UserVO::accessCode},
    {"accessToken", &UserVO::accessToken},
    {"defaultOrdTypeIndex", &UserVO::defaultOrdTypeIndex},
    {"repDummyCustomer", &UserVO::repDummyCustomer},
    {"defaultCustomerDetailVo", &UserVO::defaultCustomerDetailVo},
});
