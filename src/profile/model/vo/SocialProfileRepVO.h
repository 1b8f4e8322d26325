#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "SocialProfileAddressVO.h"

#include <QString>

// The signed-in representative's public profile: the one row of "SocialProfileRepVO_Tbl" in
// the encrypted database, its address inside the row. Texts hold what the gateway sent; the
// fields whose default is a null text stay null until the gateway names them.
struct SocialProfileRepVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString marketId MEMBER marketId)
    Q_PROPERTY(QString repPubkey MEMBER repPubkey)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(QString pwpNm MEMBER pwpNm)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString phoneNr MEMBER phoneNr)
    Q_PROPERTY(QString stdPhoneCd MEMBER stdPhoneCd)
    Q_PROPERTY(QString dayPhoneNr MEMBER dayPhoneNr)
    Q_PROPERTY(QString dayPhoneNrInd MEMBER dayPhoneNrInd)
    Q_PROPERTY(QString evePhoneNr MEMBER evePhoneNr)
    Q_PROPERTY(QString evePhoneNrInd MEMBER evePhoneNrInd)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString addrInd MEMBER addrInd)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString emailInd MEMBER emailInd)
    Q_PROPERTY(QString allowTextMessage MEMBER allowTextMessage)
    Q_PROPERTY(QString aboutMe MEMBER aboutMe)
    Q_PROPERTY(QString mrktgMsg MEMBER mrktgMsg)
    Q_PROPERTY(QString mrktgUrl MEMBER mrktgUrl)
    Q_PROPERTY(QString findRepOptIn MEMBER findRepOptIn)
    Q_PROPERTY(QString showOnMap MEMBER showOnMap)
    Q_PROPERTY(QString custRtg MEMBER custRtg)
    Q_PROPERTY(QString lastUpdTs MEMBER lastUpdTs)
    Q_PROPERTY(QString vanityName MEMBER vanityName)
    Q_PROPERTY(QString mobileSTDCode MEMBER mobileSTDCode)
    Q_PROPERTY(SocialProfileAddressVO addr MEMBER addr)

public:
    QString marketId;
    QString repPubkey;
    QString createdAt;
    // Shown instead of the names where both are empty (and in market "US" on the settings).
    QString pwpNm = QStringLiteral("");
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    // The gateway's address while the copy is made, then the local file's URL; "" for none.
    QString photoUrl = QStringLiteral("");
    QString phoneNr = QStringLiteral("");
    QString stdPhoneCd = QStringLiteral("");
    QString dayPhoneNr = QStringLiteral("");
    QString dayPhoneNrInd = QStringLiteral("");
    QString evePhoneNr = QStringLiteral("");
    QString evePhoneNrInd = QStringLiteral("");
    QString address = QStringLiteral("");
    QString addrInd = QStringLiteral("");
    // Null or "" while the gateway holds no public profile for the representative.
    QString acctNr;
    QString emailAddrTxt = QStringLiteral("");
    QString emailInd = QStringLiteral("");
    // "1" allows text messages to phoneNr.
    QString allowTextMessage = QStringLiteral("");
    QString aboutMe = QStringLiteral("");
    QString mrktgMsg = QStringLiteral("");
    QString mrktgUrl = QStringLiteral("");
    // Listed in the find-a-representative search when its number is 1 (null reads as 0).
    QString findRepOptIn;
    QString showOnMap;
    QString custRtg;
    QString lastUpdTs;
    QString vanityName = QStringLiteral("");
    QString mobileSTDCode = QStringLiteral("");
    SocialProfileAddressVO addr;

    bool operator==(const SocialProfileRepVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SOCIAL_PROFILE_REP_MEMBERS = RecordMembers::declare<SocialProfileRepVO>({
    {"id", &SocialProfileRepVO::id},
    {"marketId", &SocialProfileRepVO::marketId},
    {"repPubkey", &SocialProfileRepVO::repPubkey},
    {"createdAt", &SocialProfileRepVO::createdAt},
    {"pwpNm", &SocialProfileRepVO::pwpNm},
    {"frstNm", &SocialProfileRepVO::frstNm},
    {"lastNm", &SocialProfileRepVO::lastNm},
    {"photoUrl", &SocialProfileRepVO::photoUrl},
    {"phoneNr", &SocialProfileRepVO::phoneNr},
    {"stdPhoneCd", &SocialProfileRepVO::stdPhoneCd},
    {"dayPhoneNr", &SocialProfileRepVO::dayPhoneNr},
    {"dayPhoneNrInd", &SocialProfileRepVO::dayPhoneNrInd},
    {"evePhoneNr", &SocialProfileRepVO::evePhoneNr},
    {"evePhoneNrInd", &SocialProfileRepVO::evePhoneNrInd},
    {"address", &SocialProfileRepVO::address},
    {"addrInd", &SocialProfileRepVO::addrInd},
    {"acctNr", &SocialProfileRepVO::acctNr},
    {"emailAddrTxt", &SocialProfileRepVO::emailAddrTxt},
    {"emailInd", &SocialProfileRepVO::emailInd},
    {"allowTextMessage", &SocialProfileRepVO::allowTextMessage},
    {"aboutMe", &SocialProfileRepVO::aboutMe},
    {"mrktgMsg", &SocialProfileRepVO::mrktgMsg},
    {"mrktgUrl", &SocialProfileRepVO::mrktgUrl},
    {"findRepOptIn", &SocialProfileRepVO::findRepOptIn},
    {"showOnMap", &SocialProfileRepVO::showOnMap},
    {"custRtg", &SocialProfileRepVO::custRtg},
    {"lastUpdTs", &SocialProfileRepVO::lastUpdTs},
    {"vanityName", &SocialProfileRepVO::vanityName},
    {"mobileSTDCode", &SocialProfileRepVO::mobileSTDCode},
    {"addr", &SocialProfileRepVO::addr},
});
