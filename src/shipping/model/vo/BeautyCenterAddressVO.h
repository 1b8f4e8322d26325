/*
 * Describes a beauty centre as a plain value that can be copied, compared and stored. A field is
 * named in three places, the property, the member and the table at the end, and the three have to
 * stay in step: storing and reading go through the table, so a field left out there is lost on the
 * way.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One beauty centre offered for delivery; its code is its delivery id once chosen.
struct BeautyCenterAddressVO : StoredRecord {
    // Gives the struct properties without making it a QObject, so it stays copyable. The macro
    // leaves access private, which is why public: has to follow.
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
    // Becomes the numeric dlvryId of a DeliveryAddressVO, so it has to read as a number; "0042"
    // would turn into 42 and lose its zeros.
    QString code = QStringLiteral("");
    // The display text of the pick list.
    QString value = QStringLiteral("");
    // From here to addrSafeLocTxt the names match those in DeliveryAddressVO, so the fields can be
    // carried over one to one.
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
    // The code alone; its label has a field in DeliveryAddressVO but none here.
    QString addrLocTyp = QStringLiteral("");
    QString addrCareOfNm = QStringLiteral("");
    QString addrSafeLocTxt = QStringLiteral("");

    // Memberwise comparison, including the inherited part with its id. It suffices because the
    // fields declared here are all text; an unset real is NaN and unequal to itself, so adding one
    // would call for Records::sameFields, as in DeliveryAddressVO.
    bool operator==(const BeautyCenterAddressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool BEAUTY_CENTER_ADDRESS_MEMBERS = RecordMembers::declare<BeautyCenterAddressVO>({
    {"id", &BeautyCenterAddressVO::id},
    {"code", &BeautyCenterAddressVO::code},
    {"value", &BeautyCenterAddressVO::value},
    {"addrLine1Txt", &BeautyCenterAddressVO::addrLine1Txt},
    {"addrLine2Txt", &BeautyCenterAddressVO::addrLine2Txt},
    {"addrLine3Txt", &BeautyCenterAddressVO::addrLine3Txt},
    {"addrLine4Txt", &BeautyCenterAddressVO::addrLine4Txt},
    {"addrLine5Txt", &BeautyCenterAddressVO::addrLine5Txt},
    {"addrLine6Txt", &BeautyCenterAddressVO::addrLine6Txt},
    {"addrLine7Txt", &BeautyCenterAddressVO::addrLine7Txt},
    {"addrLine8Txt", &BeautyCenterAddressVO::addrLine8Txt},
    {"addrCityNm", &BeautyCenterAddressVO::addrCityNm},
    {"addrPrvncNm", &BeautyCenterAddressVO::addrPrvncNm},
    {"addrZipCd", &BeautyCenterAddressVO::addrZipCd},
    {"addrLocTyp", &BeautyCenterAddressVO::addrLocTyp},
    {"addrCareOfNm", &BeautyCenterAddressVO::addrCareOfNm},
    {"addrSafeLocTxt", &BeautyCenterAddressVO::addrSafeLocTxt},
});
