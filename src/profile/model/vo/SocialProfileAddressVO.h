/*
 * Holds one address as a plain value, mostly texts, with each field reachable as a Qt property and
 * through the member table that is registered during static initialization. The struct has no
 * logic that keeps related fields in step: the state's label and the map position are set by
 * whoever fills the record. A new field needs its property, its member and its table entry, or the
 * paths that use the table will pass it over.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>
#include <QVariant>

// The public profile's address. Never stored on its own: it lives inside its profile's row
// (column "addr"), its map position in geoLoc as the save sends it.
struct SocialProfileAddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString addrCntryCd MEMBER addrCntryCd)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrStCdLbl MEMBER addrStCdLbl)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString addrLocTyp MEMBER addrLocTyp)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(QString updatedAt MEMBER updatedAt)
    Q_PROPERTY(QVariant geoLoc MEMBER geoLoc)

public:
    // The lines are eight members rather than a list, so code that prints the address has to walk
    // them by name and leave out the blank ones itself.
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString addrCntryCd = QStringLiteral("");
    // Assigning this directly leaves addrStCdLbl at the label of the previous state, so set both
    // together.
    QString addrStCd = QStringLiteral("");
    // Derived from addrStCd whenever the address is copied in.
    QString addrStCdLbl = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    QString addrLocTyp = QStringLiteral("");
    // The position exists twice, as these two texts and as the map in geoLoc. Nothing here copies
    // one to the other, so a moved address can show two different places until both are written.
    QString latitude = QStringLiteral("");
    QString longitude = QStringLiteral("");
    QString distance = QStringLiteral("");
    // Both times are texts, not QDateTime. They sort by time only if their format does, as ISO
    // 8601 does with one common time zone; otherwise parse them first.
    QString createdAt = QStringLiteral("");
    QString updatedAt = QStringLiteral("");
    // {latitude, longitude} of the map position; none until a save sends one.
    QVariant geoLoc;

    // The comparison takes in the label, both times and geoLoc too, so two addresses with the same
    // street but a different updatedAt are unequal.
    bool operator==(const SocialProfileAddressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SOCIAL_PROFILE_ADDRESS_MEMBERS = RecordMembers::declare<SocialProfileAddressVO>({
    {"id", &SocialProfileAddressVO::id},
    {"addrLine1Txt", &SocialProfileAddressVO::addrLine1Txt},
    {"addrLine2Txt", &SocialProfileAddressVO::addrLine2Txt},
    {"addrLine3Txt", &SocialProfileAddressVO::addrLine3Txt},
    {"addrLine4Txt", &SocialProfileAddressVO::addrLine4Txt},
    {"addrLine5Txt", &SocialProfileAddressVO::addrLine5Txt},
    {"addrLine6Txt", &SocialProfileAddressVO::addrLine6Txt},
    {"addrLine7Txt", &SocialProfileAddressVO::addrLine7Txt},
    {"addrLine8Txt", &SocialProfileAddressVO::addrLine8Txt},
    {"addrZipCd", &SocialProfileAddressVO::addrZipCd},
    {"cntyNm", &SocialProfileAddressVO::cntyNm},
    {"addrCityNm", &SocialProfileAddressVO::addrCityNm},
    {"addrCntryCd", &SocialProfileAddressVO::addrCntryCd},
    {"addrStCd", &SocialProfileAddressVO::addrStCd},
    {"addrStCdLbl", &SocialProfileAddressVO::addrStCdLbl},
    {"addrPrvncNm", &SocialProfileAddressVO::addrPrvncNm},
    {"addrLocTyp", &SocialProfileAddressVO::addrLocTyp},
    {"latitude", &SocialProfileAddressVO::latitude},
    {"longitude", &SocialProfileAddressVO::longitude},
    {"distance", &SocialProfileAddressVO::distance},
    {"createdAt", &SocialProfileAddressVO::createdAt},
    {"updatedAt", &SocialProfileAddressVO::updatedAt},
    {"geoLoc", &SocialProfileAddressVO::geoLoc},
});
