#pragma once

#include "StoredRecord.h"

#include <QString>

// A representative's profile: the signed-in representative's own, or a customer's
// representative as the customer validation lists them. The one row of "RepProfileVO_Tbl".
struct RepProfileVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString acctTyp MEMBER acctTyp)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString dsplyNm MEMBER dsplyNm)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString custTyp MEMBER custTyp)
    Q_PROPERTY(QString custId MEMBER custId)
    Q_PROPERTY(QString customerEmail MEMBER customerEmail)
    Q_PROPERTY(QString isZantREP MEMBER isZantREP)
    // Fields of a representative search row.
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString aboutMe MEMBER aboutMe)
    Q_PROPERTY(QString storeUrl MEMBER storeUrl)
    Q_PROPERTY(QString twitterUrl MEMBER twitterUrl)
    Q_PROPERTY(QString vanityName MEMBER vanityName)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString mobileSTDCode MEMBER mobileSTDCode)
    Q_PROPERTY(int allowTextMessage MEMBER allowTextMessage)
    Q_PROPERTY(QString recommendedRep MEMBER recommendedRep)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString addrCityStateCD MEMBER addrCityStateCD)
    Q_PROPERTY(QString googleDistance MEMBER googleDistance)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(int rangeIndex MEMBER rangeIndex)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(int isHeader MEMBER isHeader)
    Q_PROPERTY(int groupTotal MEMBER groupTotal)

public:
    QString acctNr;
    QString acctTyp;
    QString frstNm;
    QString lastNm;
    QString dsplyNm;
    QString emailAddrTxt;
    QString photoUrl;
    // The customer's type, id and e-mail with this representative (customer validation).
    QString custTyp;
    QString custId;
    QString customerEmail;
    // "Y" for a representative of the web ordering service.
    QString isZantREP;

    // Fields of a representative search row: the public profile, the first address, and the
    // distance ring with its label. A header row (isHeader 1) heads a ring's groupTotal rows.
    QString displayName;
    QString aboutMe;
    QString storeUrl;
    QString twitterUrl;
    QString vanityName;
    QString phone;
    QString mobileSTDCode;
    int allowTextMessage = 1;
    QString recommendedRep = QStringLiteral("N");
    QString addrCityNm;
    QString addrStCd;
    QString addrZipCd;
    QString cntyNm;
    QString addrCityStateCD;
    QString googleDistance;
    QString latitude;
    QString longitude;
    int rangeIndex = 0;
    QString distance;
    int isHeader = 0;
    int groupTotal = 0;

    bool operator==(const RepProfileVO&) const = default;
};
