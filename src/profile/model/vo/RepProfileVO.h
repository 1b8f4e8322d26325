/*
 * Declares a value record whose fields can be reached in two ways: by name through the Qt
 * meta-object, and as plain members through a table of name and member-pointer pairs handed to
 * RecordMembers::declare. A field therefore stands in three places, the property, the member and
 * the table entry, and a new one has to be added to all three under one spelling. The table's bool
 * exists so that the call runs during static initialization, and inline makes it one variable
 * however many sources include the header. A gadget cannot emit change signals, so the holder of a
 * copy is not told when another copy changes.
 */
#pragma once

#include "CampaignsVO.h"
#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "RepProfileAddressVO.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// A representative's profile: the signed-in representative's own, or a customer's
// representative's public one, and the records the representative search builds of the
// representatives it finds. The one row of "RepProfileVO_Tbl" in the encrypted database, its
// addresses and campaigns stored inside it.
struct RepProfileVO : StoredRecord {
    // The class info below pairs the property name repQPEnrlmntStatus with the text
    // repQPEnrlmentStatus, which has one more "e". The member table at the end keeps the
    // property's spelling, so a search for one of the two misses the other, and a renaming has to
    // deal with both.
    Q_GADGET
    Q_CLASSINFO("Column:repQPEnrlmntStatus", "repQPEnrlmentStatus")
    Q_PROPERTY(QString acctTyp MEMBER acctTyp)
    Q_PROPERTY(QString acctStusCd MEMBER acctStusCd)
    Q_PROPERTY(QString shpngFcltyCd MEMBER shpngFcltyCd)
    Q_PROPERTY(QDateTime campaignEndDt MEMBER campaignEndDt)
    Q_PROPERTY(QString currSlsCmpgnNr MEMBER currSlsCmpgnNr)
    Q_PROPERTY(QString currSlsYrNr MEMBER currSlsYrNr)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString loaNr MEMBER loaNr)
    Q_PROPERTY(QString repClubTypCd MEMBER repClubTypCd)
    Q_PROPERTY(QString repStusCd MEMBER repStusCd)
    Q_PROPERTY(QString timeZoneCd MEMBER timeZoneCd)
    Q_PROPERTY(QString topSlrInd MEMBER topSlrInd)
    Q_PROPERTY(QString aboutMe MEMBER aboutMe)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString storeUrl MEMBER storeUrl)
    Q_PROPERTY(QString twitterUrl MEMBER twitterUrl)
    Q_PROPERTY(QString facebookUrl MEMBER facebookUrl)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString vanityName MEMBER vanityName)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString googleDistance MEMBER googleDistance)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString addrCityStateCD MEMBER addrCityStateCD)
    Q_PROPERTY(QString evngPhonNr MEMBER evngPhonNr)
    Q_PROPERTY(QString mobilePhonNr MEMBER mobilePhonNr)
    Q_PROPERTY(QString repClubLvlCdText MEMBER repClubLvlCdText)
    Q_PROPERTY(QString repClubLvlCd MEMBER repClubLvlCd)
    Q_PROPERTY(QString titlCd MEMBER titlCd)
    Q_PROPERTY(QString dytmPhonStdCd MEMBER dytmPhonStdCd)
    Q_PROPERTY(QString evngPhonStdCd MEMBER evngPhonStdCd)
    Q_PROPERTY(QString acctNr MEMBER acctNr)
    Q_PROPERTY(QString custTyp MEMBER custTyp)
    Q_PROPERTY(QString custId MEMBER custId)
    Q_PROPERTY(QString customerEmail MEMBER customerEmail)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString mobileSTDCode MEMBER mobileSTDCode)
    Q_PROPERTY(int rangeIndex MEMBER rangeIndex)
    Q_PROPERTY(QString mobileStdPhonCd MEMBER mobileStdPhonCd)
    Q_PROPERTY(QString dytmPhonNr MEMBER dytmPhonNr)
    Q_PROPERTY(QString dytmStdPhonCd MEMBER dytmStdPhonCd)
    Q_PROPERTY(QString custCmntTxt MEMBER custCmntTxt)
    Q_PROPERTY(QString custPrfrdNm MEMBER custPrfrdNm)
    Q_PROPERTY(double allowTextMessage MEMBER allowTextMessage)
    Q_PROPERTY(Money dueBalAmt MEMBER dueBalAmt)
    Q_PROPERTY(Money currBalAmt MEMBER currBalAmt)
    Q_PROPERTY(Money lastPymtAmt MEMBER lastPymtAmt)
    Q_PROPERTY(Money pastDueBalAmt MEMBER pastDueBalAmt)
    Q_PROPERTY(Money pendngCrdtsAmt MEMBER pendngCrdtsAmt)
    Q_PROPERTY(Money maxCreditAmt MEMBER maxCreditAmt)
    Q_PROPERTY(Money repPnltyAmt MEMBER repPnltyAmt)
    Q_PROPERTY(int isHeader MEMBER isHeader)
    Q_PROPERTY(int groupTotal MEMBER groupTotal)
    Q_PROPERTY(Money balAmt MEMBER balAmt)
    Q_PROPERTY(Money amtDueAmt MEMBER amtDueAmt)
    Q_PROPERTY(QDateTime currentDtTime MEMBER currentDtTime)
    Q_PROPERTY(bool repQPEnrlmntStatus MEMBER repQPEnrlmntStatus)
    Q_PROPERTY(bool pymtPinStusCdAvlblty MEMBER pymtPinStusCdAvlblty)
    Q_PROPERTY(QString amtDueCmp MEMBER amtDueCmp)
    Q_PROPERTY(QString payByChkStusCd MEMBER payByChkStusCd)
    Q_PROPERTY(QVariantList sgmntdLineNrArray MEMBER sgmntdLineNrArray)
    Q_PROPERTY(int tevarAvailable MEMBER tevarAvailable)
    Q_PROPERTY(QString recommendedRep MEMBER recommendedRep)
    Q_PROPERTY(bool homeDlvryInd MEMBER homeDlvryInd)
    Q_PROPERTY(QString cashOnDlvryInd MEMBER cashOnDlvryInd)
    Q_PROPERTY(QString pickUpPointInd MEMBER pickUpPointInd)
    Q_PROPERTY(QString isZantREP MEMBER isZantREP)
    Q_PROPERTY(QList<RepProfileAddressVO> addresses MEMBER addresses)
    Q_PROPERTY(QList<CampaignsVO> campaigns MEMBER campaigns)
    Q_PROPERTY(QVariantList repClubTypes MEMBER repClubTypes)
    Q_PROPERTY(QVariantList oppurCampaignArr MEMBER oppurCampaignArr)
    Q_PROPERTY(QVariantList itemCampaignArr MEMBER itemCampaignArr)

public:
    // "REP", "DIV" and "RM" switch field appointments off.
    QString acctTyp = QStringLiteral("");
    // "R": a removed representative.
    QString acctStusCd = QStringLiteral("");
    QString shpngFcltyCd = QStringLiteral("");
    // Invalid until a date is assigned: a default QDateTime is no moment in time, and adding days
    // to it gives another invalid value, so test isValid() before calculating with it.
    QDateTime campaignEndDt;
    // The campaign and its year are texts, and texts compare character by character: "9" sorts
    // after "10". Turn both into numbers before asking which campaign is the later one.
    QString currSlsCmpgnNr = QStringLiteral("");
    QString currSlsYrNr = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    QString loaNr = QStringLiteral("");
    QString repClubTypCd = QStringLiteral("");
    // "NOORD" blocks ordering where the market says so.
    QString repStusCd = QStringLiteral("");
    QString timeZoneCd = QStringLiteral("");
    QString topSlrInd = QStringLiteral("");
    // Filled by the representative search and the customer validation, not by the profile.
    QString aboutMe = QStringLiteral("");
    QString photoUrl = QStringLiteral("");
    QString storeUrl = QStringLiteral("");
    QString twitterUrl = QStringLiteral("");
    QString facebookUrl = QStringLiteral("");
    QString phone = QStringLiteral("");
    QString displayName = QStringLiteral("");
    QString vanityName = QStringLiteral("");
    // This and the next three have no initializer, so they start as null texts, while the members
    // given a literal are non-null from the start. isNull() tells the two apart; operator== on
    // QString does not tell null from empty.
    QString distance;
    QString googleDistance;
    QString latitude;
    QString longitude;
    // These flat address fields stand beside the addresses list further down. Nothing in the
    // struct copies between them, so code that changes one has to decide whether the other must
    // follow.
    QString addrCityNm = QStringLiteral("");
    QString addrStCd = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString addrCityStateCD = QStringLiteral("");
    QString evngPhonNr = QStringLiteral("");
    QString mobilePhonNr = QStringLiteral("");
    // Independent of repClubLvlCd: assigning this text leaves the code below at "DEFAULT", and
    // nothing here fills one from the other.
    QString repClubLvlCdText = QStringLiteral("");
    // The product-type limits look their row up by it.
    QString repClubLvlCd = QStringLiteral("DEFAULT");
    QString titlCd = QStringLiteral("");
    // dytmPhonStdCd and dytmStdPhonCd further down are two members whose names differ only in the
    // order of their parts. Each has its own property and table key, so a value written to one
    // does not appear in the other.
    QString dytmPhonStdCd = QStringLiteral("");
    QString evngPhonStdCd = QStringLiteral("");
    // As text the number keeps its leading zeros: "00123" stays five characters long, where an int
    // would turn it into 123 and no longer match.
    QString acctNr = QStringLiteral("");
    QString custTyp = QStringLiteral("");
    QString custId = QStringLiteral("");
    QString customerEmail = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    // mobileStdPhonCd, two members below, is a separate field with its own key; check which of the
    // two a caller reads before filling only one.
    QString mobileSTDCode = QStringLiteral("");
    // The numbers and bools need their initializers: without them a default-constructed record
    // would hold indeterminate values, and comparing or storing it would be undefined.
    int rangeIndex = 0;
    QString mobileStdPhonCd = QStringLiteral("");
    QString dytmPhonNr = QStringLiteral("");
    QString dytmStdPhonCd = QStringLiteral("");
    QString custCmntTxt = QStringLiteral("");
    QString custPrfrdNm = QStringLiteral("");
    // A double that starts at 1, while SocialProfileRepVO holds its field of the same name as
    // text. Copying between the two records needs a conversion, and a record nobody has filled
    // reads 1 here, not 0.
    double allowTextMessage = 1;
    // Amounts, exact as the gateway wrote them.
    Money dueBalAmt;
    // A double could not keep such amounts exact: in binary floating point 0.1 + 0.2 gives
    // 0.30000000000000004, so sums and comparisons would drift.
    Money currBalAmt;
    Money lastPymtAmt;
    Money pastDueBalAmt;
    Money pendngCrdtsAmt;
    Money maxCreditAmt;
    Money repPnltyAmt;
    int isHeader = 0;
    int groupTotal = 0;
    // The balances are separate values. Nothing in the struct works out this one or amtDueAmt from
    // dueBalAmt or currBalAmt, so changing one leaves the others as they were.
    Money balAmt;
    Money amtDueAmt;
    // The gateway's time of the answer, else the device's.
    QDateTime currentDtTime;
    bool repQPEnrlmntStatus = false;
    bool pymtPinStusCdAvlblty = false;
    // A text, although its name differs from the Money member amtDueAmt only in the ending; it
    // cannot take part in arithmetic.
    QString amtDueCmp = QStringLiteral("");
    QString payByChkStusCd = QStringLiteral("");
    // Line numbers of other segmented offers.
    QVariantList sgmntdLineNrArray;
    int tevarAvailable = 0;
    // A text flag, so compare it with a letter: a test for a non-empty text would take the default
    // "N" for a yes.
    QString recommendedRep = QStringLiteral("N");
    // A real bool that starts at true, unlike the two text indicators after it, which start at
    // "N". Code that treats the three alike has to convert.
    bool homeDlvryInd = true;
    QString cashOnDlvryInd = QStringLiteral("N");
    QString pickUpPointInd = QStringLiteral("N");
    // "Y": the representative orders through the market's web ordering service.
    QString isZantREP = QStringLiteral("N");
    // Copying a profile shares the list data until one copy writes to it, as Qt containers do.
    // Changing an address in a copy therefore leaves the source profile untouched, and the change
    // must be assigned back to take effect there.
    QList<RepProfileAddressVO> addresses;
    QList<CampaignsVO> campaigns;
    // The entries are QVariants, so the compiler does not check their type; a reader has to
    // convert each one and cope with a conversion that fails.
    QVariantList repClubTypes;
    // {campaignNum, campaignYear (two digits)} maps of the order opportunities and of the
    // campaigns whose items they take.
    QVariantList oppurCampaignArr;
    // With two-digit years, 2031 is held as 31. Bring both sides to the same form before matching
    // an entry against a four-digit year, or nothing will match.
    QVariantList itemCampaignArr;

    // Compares the StoredRecord base first, then the members in the order they are declared. A new
    // member joins the comparison by itself, while the table below needs its entry by hand. The
    // lists compare element by element, so the same addresses in another order make two profiles
    // unequal.
    bool operator==(const RepProfileVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_PROFILE_MEMBERS = RecordMembers::declare<RepProfileVO>({
    {"id", &RepProfileVO::id},
    {"acctTyp", &RepProfileVO::acctTyp},
    {"acctStusCd", &RepProfileVO::acctStusCd},
    {"shpngFcltyCd", &RepProfileVO::shpngFcltyCd},
    {"campaignEndDt", &RepProfileVO::campaignEndDt},
    {"currSlsCmpgnNr", &RepProfileVO::currSlsCmpgnNr},
    {"currSlsYrNr", &RepProfileVO::currSlsYrNr},
    {"emailAddrTxt", &RepProfileVO::emailAddrTxt},
    {"frstNm", &RepProfileVO::frstNm},
    {"lastNm", &RepProfileVO::lastNm},
    {"loaNr", &RepProfileVO::loaNr},
    {"repClubTypCd", &RepProfileVO::repClubTypCd},
    {"repStusCd", &RepProfileVO::repStusCd},
    {"timeZoneCd", &RepProfileVO::timeZoneCd},
    {"topSlrInd", &RepProfileVO::topSlrInd},
    {"aboutMe", &RepProfileVO::aboutMe},
    {"photoUrl", &RepProfileVO::photoUrl},
    {"storeUrl", &RepProfileVO::storeUrl},
    {"twitterUrl", &RepProfileVO::twitterUrl},
    {"facebookUrl", &RepProfileVO::facebookUrl},
    {"phone", &RepProfileVO::phone},
    {"displayName", &RepProfileVO::displayName},
    {"vanityName", &RepProfileVO::vanityName},
    {"distance", &RepProfileVO::distance},
    {"googleDistance", &RepProfileVO::googleDistance},
    {"latitude", &RepProfileVO::latitude},
    {"longitude", &RepProfileVO::longitude},
    {"addrCityNm", &RepProfileVO::addrCityNm},
    {"addrStCd", &RepProfileVO::addrStCd},
    {"addrZipCd", &RepProfileVO::addrZipCd},
    {"addrCityStateCD", &RepProfileVO::addrCityStateCD},
    {"evngPhonNr", &RepProfileVO::evngPhonNr},
    {"mobilePhonNr", &RepProfileVO::mobilePhonNr},
    {"repClubLvlCdText", &RepProfileVO::repClubLvlCdText},
    {"repClubLvlCd", &RepProfileVO::repClubLvlCd},
    {"titlCd", &RepProfileVO::titlCd},
    {"dytmPhonStdCd", &RepProfileVO::dytmPhonStdCd},
    {"evngPhonStdCd", &RepProfileVO::evngPhonStdCd},
    {"acctNr", &RepProfileVO::acctNr},
    {"custTyp", &RepProfileVO::custTyp},
    {"custId", &RepProfileVO::custId},
    {"customerEmail", &RepProfileVO::customerEmail},
    {"cntyNm", &RepProfileVO::cntyNm},
    {"mobileSTDCode", &RepProfileVO::mobileSTDCode},
    {"rangeIndex", &RepProfileVO::rangeIndex},
    {"mobileStdPhonCd", &RepProfileVO::mobileStdPhonCd},
    {"dytmPhonNr", &RepProfileVO::dytmPhonNr},
    {"dytmStdPhonCd", &RepProfileVO::dytmStdPhonCd},
    {"custCmntTxt", &RepProfileVO::custCmntTxt},
    {"custPrfrdNm", &RepProfileVO::custPrfrdNm},
    {"allowTextMessage", &RepProfileVO::allowTextMessage},
    {"dueBalAmt", &RepProfileVO::dueBalAmt},
    {"currBalAmt", &RepProfileVO::currBalAmt},
    {"lastPymtAmt", &RepProfileVO::lastPymtAmt},
    {"pastDueBalAmt", &RepProfileVO::pastDueBalAmt},
    {"pendngCrdtsAmt", &RepProfileVO::pendngCrdtsAmt},
    {"maxCreditAmt", &RepProfileVO::maxCreditAmt},
    {"repPnltyAmt", &RepProfileVO::repPnltyAmt},
    {"isHeader", &RepProfileVO::isHeader},
    {"groupTotal", &RepProfileVO::groupTotal},
    {"balAmt", &RepProfileVO::balAmt},
    {"amtDueAmt", &RepProfileVO::amtDueAmt},
    {"currentDtTime", &RepProfileVO::currentDtTime},
    {"repQPEnrlmntStatus", &RepProfileVO::repQPEnrlmntStatus},
    {"pymtPinStusCdAvlblty", &RepProfileVO::pymtPinStusCdAvlblty},
    {"amtDueCmp", &RepProfileVO::amtDueCmp},
    {"payByChkStusCd", &RepProfileVO::payByChkStusCd},
    {"sgmntdLineNrArray", &RepProfileVO::sgmntdLineNrArray},
    {"tevarAvailable", &RepProfileVO::tevarAvailable},
    {"recommendedRep", &RepProfileVO::recommendedRep},
    {"homeDlvryInd", &RepProfileVO::homeDlvryInd},
    {"cashOnDlvryInd", &RepProfileVO::cashOnDlvryInd},
    {"pickUpPointInd", &RepProfileVO::pickUpPointInd},
    {"isZantREP", &RepProfileVO::isZantREP},
    {"addresses", &RepProfileVO::addresses},
    {"campaigns", &RepProfileVO::campaigns},
    {"repClubTypes", &RepProfileVO::repClubTypes},
    {"oppurCampaignArr", &RepProfileVO::oppurCampaignArr},
    {"itemCampaignArr", &RepProfileVO::itemCampaignArr},
});
