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

    bool operator==(const RepProfileVO&) const = default;
};
