#pragma once

#include "core/records/StoredRecord.h"

#include <QString>

// One beauty centre offered for delivery; its code is its delivery id once chosen.
struct BeautyCenterAddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString addrLocTyp MEMBER addrLocTyp)
    Q_PROPERTY(QString addrCareOfNm MEMBER addrCareOfNm)
    Q_PROPERTY(QString addrSafeLocTxt MEMBER addrSafeLocTxt)

public:
    QString code = QStringLiteral("");
    // The display text of the pick list.
    QString value = QStringLiteral("");
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString addrLocTyp = QStringLiteral("");
    QString addrCareOfNm = QStringLiteral("");
    QString addrSafeLocTxt = QStringLiteral("");

    bool operator==(const BeautyCenterAddressVO&) const = default;
};
