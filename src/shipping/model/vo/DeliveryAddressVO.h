#pragma once

#include "StoredRecord.h"

#include <limits>
#include <QString>

// A delivery or pick-up address of an order.
struct DeliveryAddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double dlvryId MEMBER dlvryId)
    Q_PROPERTY(QString addrCareOfNm MEMBER addrCareOfNm)
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(QString addrLine6Cd MEMBER addrLine6Cd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString addrCntryCd MEMBER addrCntryCd)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrSafeLocTxt MEMBER addrSafeLocTxt)
    Q_PROPERTY(QString opengHrsTxt MEMBER opengHrsTxt)
    Q_PROPERTY(QString pupPhoneNr MEMBER pupPhoneNr)
    Q_PROPERTY(QString cashOnDlvryInd MEMBER cashOnDlvryInd)

public:
    double dlvryId = std::numeric_limits<double>::quiet_NaN();
    QString addrCareOfNm = QStringLiteral("");
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    QString addrLine6Cd = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    QString addrCntryCd = QStringLiteral("");
    QString addrStCd = QStringLiteral("");
    QString addrSafeLocTxt = QStringLiteral("");
    QString opengHrsTxt = QStringLiteral("");
    QString pupPhoneNr = QStringLiteral("");
    QString cashOnDlvryInd = QStringLiteral("N");
};
