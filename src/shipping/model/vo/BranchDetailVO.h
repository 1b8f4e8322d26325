#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"

#include <QString>

#include <limits>

// One branch office of the branch locator's last search. Never stored: the results live in the
// branch locator model until the next search replaces them.
struct BranchDetailVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString branchNm MEMBER branchNm)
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
    Q_PROPERTY(QString countryNm MEMBER countryNm)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString brnchPhoneNr1 MEMBER brnchPhoneNr1)
    Q_PROPERTY(QString brnchPhoneNr2 MEMBER brnchPhoneNr2)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(double distance MEMBER distance)
    Q_PROPERTY(QString addrStDesc MEMBER addrStDesc)

public:
    QString branchNm = QStringLiteral("");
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
    // No answer fills it.
    QString countryNm = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString brnchPhoneNr1 = QStringLiteral("");
    QString brnchPhoneNr2 = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    // From the entry's geoLoc; not a number without one.
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
    double distance = std::numeric_limits<double>::quiet_NaN();
    QString addrStDesc = QStringLiteral("");

    // Every field, two unset reals counting as the same.
    bool operator==(const BranchDetailVO& other) const { return Records::sameFields(*this, other); }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool BRANCH_DETAIL_MEMBERS = RecordMembers::declare<BranchDetailVO>({
    {"id", &BranchDetailVO::id},
    {"branchNm", &BranchDetailVO::branchNm},
    {"addrLine1Txt", &BranchDetailVO::addrLine1Txt},
    {"addrLine2Txt", &BranchDetailVO::addrLine2Txt},
    {"addrLine3Txt", &BranchDetailVO::addrLine3Txt},
    {"addrLine4Txt", &BranchDetailVO::addrLine4Txt},
    {"addrLine5Txt", &BranchDetailVO::addrLine5Txt},
    {"addrLine6Txt", &BranchDetailVO::addrLine6Txt},
    {"addrLine7Txt", &BranchDetailVO::addrLine7Txt},
    {"addrLine8Txt", &BranchDetailVO::addrLine8Txt},
    {"addrCityNm", &BranchDetailVO::addrCityNm},
    {"addrPrvncNm", &BranchDetailVO::addrPrvncNm},
    {"countryNm", &BranchDetailVO::countryNm},
    {"addrZipCd", &BranchDetailVO::addrZipCd},
    {"brnchPhoneNr1", &BranchDetailVO::brnchPhoneNr1},
    {"brnchPhoneNr2", &BranchDetailVO::brnchPhoneNr2},
    {"emailAddrTxt", &BranchDetailVO::emailAddrTxt},
    {"latitude", &BranchDetailVO::latitude},
    {"longitude", &BranchDetailVO::longitude},
    {"distance", &BranchDetailVO::distance},
    {"addrStDesc", &BranchDetailVO::addrStDesc},
});
