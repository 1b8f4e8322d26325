/*
 * Holds one address as a flat record of strings that can be reached in three ways: as C++ members,
 * as gadget properties, and by name through the table declared at the end. The three lists are
 * kept by hand and have to agree, so a new field needs a member, a property and a table row. The
 * id in the table is not declared here but comes from StoredRecord.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One of the representative's addresses as the profile answer lists them. Kept only inside the
// profile row's addresses column.
struct RepProfileAddressVO : StoredRecord {
    // A gadget has no signals, so these properties cannot announce a change; a view sees new
    // values only when it is given the record again.
    Q_GADGET
    Q_PROPERTY(QString addrCntryCd MEMBER addrCntryCd)
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString cntryNm MEMBER cntryNm)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString postcode1 MEMBER postcode1)
    Q_PROPERTY(QString region MEMBER region)
    Q_PROPERTY(QString addrLocTyp MEMBER addrLocTyp)
    Q_PROPERTY(QString addrLocTypLbl MEMBER addrLocTypLbl)

public:
    // Q_GADGET ends in a private section, even in a struct. The public label above reopens the
    // members, and without it the member pointers in the table would not compile.
    QString addrCntryCd = QStringLiteral("");
    // The address lines are separate members and not a list, so their number is fixed at eight.
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString cntryNm = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    QString addrStCd = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString postcode1 = QStringLiteral("");
    QString region = QStringLiteral("");
    // The address location type code ("HOME") and its label.
    QString addrLocTyp = QStringLiteral("");
    QString addrLocTypLbl = QStringLiteral("");

    // The comparison takes the StoredRecord part first and then every member, so a new member is
    // covered without a change here. It is exact: two addresses that differ only in addrLocTypLbl,
    // or in "HOME" against "Home", are not equal.
    bool operator==(const RepProfileAddressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_PROFILE_ADDRESS_MEMBERS = RecordMembers::declare<RepProfileAddressVO>({
    {"id", &RepProfileAddressVO::id},
    {"addrCntryCd", &RepProfileAddressVO::addrCntryCd},
    {"addrLine1Txt", &RepProfileAddressVO::addrLine1Txt},
    {"addrLine2Txt", &RepProfileAddressVO::addrLine2Txt},
    {"addrLine3Txt", &RepProfileAddressVO::addrLine3Txt},
    {"addrLine4Txt", &RepProfileAddressVO::addrLine4Txt},
    {"addrLine5Txt", &RepProfileAddressVO::addrLine5Txt},
    {"addrLine6Txt", &RepProfileAddressVO::addrLine6Txt},
    {"addrLine7Txt", &RepProfileAddressVO::addrLine7Txt},
    {"addrLine8Txt", &RepProfileAddressVO::addrLine8Txt},
    {"addrCityNm", &RepProfileAddressVO::addrCityNm},
    {"cntyNm", &RepProfileAddressVO::cntyNm},
    {"cntryNm", &RepProfileAddressVO::cntryNm},
    {"addrPrvncNm", &RepProfileAddressVO::addrPrvncNm},
    {"addrStCd", &RepProfileAddressVO::addrStCd},
    {"addrZipCd", &RepProfileAddressVO::addrZipCd},
    {"postcode1", &RepProfileAddressVO::postcode1},
    {"region", &RepProfileAddressVO::region},
    {"addrLocTyp", &RepProfileAddressVO::addrLocTyp},
    {"addrLocTypLbl", &RepProfileAddressVO::addrLocTypLbl},
});
