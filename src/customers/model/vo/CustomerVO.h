#pragma once

#include "AddressVO.h"
#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One customer of the representative, with the address; a row of "CustomerVO_Tbl" in the
// encrypted database.
struct CustomerVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString custTyp MEMBER custTyp)
    Q_PROPERTY(QString dytmPhonNr MEMBER dytmPhonNr)
    Q_PROPERTY(QString mobilePhonNr MEMBER mobilePhonNr)
    Q_PROPERTY(QString evngPhonNr MEMBER evngPhonNr)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString repAcctNr MEMBER repAcctNr)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString titlCd MEMBER titlCd)
    Q_PROPERTY(QString custRefNm MEMBER custRefNm)
    Q_PROPERTY(QString custId MEMBER custId)
    Q_PROPERTY(int inSync MEMBER inSync)
    Q_PROPERTY(QString mddlNm MEMBER mddlNm)
    Q_PROPERTY(QString dytmStdPhonCd MEMBER dytmStdPhonCd)
    Q_PROPERTY(QString mobileStdPhonCd MEMBER mobileStdPhonCd)
    Q_PROPERTY(QString evngStdPhonCd MEMBER evngStdPhonCd)
    Q_PROPERTY(QString custCmntTxt MEMBER custCmntTxt)
    Q_PROPERTY(QString custHlprInd MEMBER custHlprInd)
    Q_PROPERTY(QString brthdyDt MEMBER brthdyDt)
    Q_PROPERTY(QString prvncNm MEMBER prvncNm)
    Q_PROPERTY(AddressVO addr MEMBER addr)

public:
    // "AN" made by a representative, "AE" registered under one.
    QString custTyp = QStringLiteral("");
    QString dytmPhonNr = QStringLiteral("");
    QString mobilePhonNr = QStringLiteral("");
    QString evngPhonNr = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    QString repAcctNr = QStringLiteral("");
    QString acctNr = QStringLiteral("");
    QString titlCd = QStringLiteral("");
    QString custRefNm = QStringLiteral("");
    // The gateway's id; empty until the gateway has accepted the customer.
    QString custId = QStringLiteral("");
    // 1 once the gateway holds the profile; 0 while made or changed offline and not yet sent.
    int inSync = 0;
    QString mddlNm = QStringLiteral("");
    QString dytmStdPhonCd = QStringLiteral("");
    QString mobileStdPhonCd = QStringLiteral("");
    QString evngStdPhonCd = QStringLiteral("");
    QString custCmntTxt = QStringLiteral("");
    QString custHlprInd = QStringLiteral("");
    QString brthdyDt = QStringLiteral("");
    QString prvncNm = QStringLiteral("");
    AddressVO addr;

    bool operator==(const CustomerVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CUSTOMER_MEMBERS = RecordMembers::declare<CustomerVO>({
    {"id", &CustomerVO::id},
    {"custTyp", &CustomerVO::custTyp},
    {"dytmPhonNr", &CustomerVO::dytmPhonNr},
    {"mobilePhonNr", &CustomerVO::mobilePhonNr},
    {"evngPhonNr", &CustomerVO::evngPhonNr},
    {"emailAddrTxt", &CustomerVO::emailAddrTxt},
    {"frstNm", &CustomerVO::frstNm},
    {"lastNm", &CustomerVO::lastNm},
    {"repAcctNr", &CustomerVO::repAcctNr},
    {"acctNr", &CustomerVO::acctNr},
    {"titlCd", &CustomerVO::titlCd},
    {"custRefNm", &CustomerVO::custRefNm},
    {"custId", &CustomerVO::custId},
    {"inSync", &CustomerVO::inSync},
    {"mddlNm", &CustomerVO::mddlNm},
    {"dytmStdPhonCd", &CustomerVO::dytmStdPhonCd},
    {"mobileStdPhonCd", &CustomerVO::mobileStdPhonCd},
    {"evngStdPhonCd", &CustomerVO::evngStdPhonCd},
    {"custCmntTxt", &CustomerVO::custCmntTxt},
    {"custHlprInd", &CustomerVO::custHlprInd},
    {"brthdyDt", &CustomerVO::brthdyDt},
    {"prvncNm", &CustomerVO::prvncNm},
    {"addr", &CustomerVO::addr},
});
