/*
 * Holds one brochure as a plain value, with its spreads nested inside it, and lists its members
 * for storage. Each field appears three times: as a Q_PROPERTY, as a member with its default, and
 * as an entry in the list at the end. A new field needs all three, because storage goes by the
 * list and a field left out of it is not saved or read back. The inherited id is in the list as
 * well. Nothing here announces a change or keeps related fields in step, so the code that writes
 * one must also update the others.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "SpreadVO.h"

#include <QList>
#include <QString>

// One campaign brochure, a row of "BrochureVO_Tbl" in the plain database. Cover, back page and
// every spread (with their products and multimedia items) are stored whole inside the row and
// come back with all their fields.
struct BrochureVO : StoredRecord {
    // Q_GADGET gives the struct a meta-object without making it a QObject, so it can be copied but
    // has no signals. The macro ends in a private section, so the public label below is needed to
    // keep the fields reachable.
    Q_GADGET
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString brochureNumber MEMBER brochureNumber)
    Q_PROPERTY(int brochureIndex MEMBER brochureIndex)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString titleCampaign MEMBER titleCampaign)
    Q_PROPERTY(QString marketingText MEMBER marketingText)
    Q_PROPERTY(double campaignYear MEMBER campaignYear)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(SpreadVO coverPage MEMBER coverPage)
    Q_PROPERTY(SpreadVO backPage MEMBER backPage)
    Q_PROPERTY(int isMarketDefaultBrochure MEMBER isMarketDefaultBrochure)
    Q_PROPERTY(int isDownloadedFull MEMBER isDownloadedFull)
    Q_PROPERTY(int isDownloading MEMBER isDownloading)
    Q_PROPERTY(int inAction MEMBER inAction)
    Q_PROPERTY(int isDownloadingFull MEMBER isDownloadingFull)
    Q_PROPERTY(int isDownloadingMini MEMBER isDownloadingMini)
    Q_PROPERTY(int isDownloadedMini MEMBER isDownloadedMini)
    Q_PROPERTY(int isDownloadedCancelled MEMBER isDownloadedCancelled)
    Q_PROPERTY(int isRepOnly MEMBER isRepOnly)
    Q_PROPERTY(int isActive MEMBER isActive)
    Q_PROPERTY(int isDemoBrochure MEMBER isDemoBrochure)
    Q_PROPERTY(int isCoverDownloaded MEMBER isCoverDownloaded)
    Q_PROPERTY(int isSmallCoverDownloaded MEMBER isSmallCoverDownloaded)
    Q_PROPERTY(int isSyncUpdate MEMBER isSyncUpdate)
    Q_PROPERTY(QString downloadSizeFull MEMBER downloadSizeFull)
    Q_PROPERTY(QString downloadSizeMini MEMBER downloadSizeMini)
    Q_PROPERTY(QString lastUpdatedAt MEMBER lastUpdatedAt)
    Q_PROPERTY(QString legalNotice MEMBER legalNotice)
    Q_PROPERTY(int brochureState MEMBER brochureState)
    Q_PROPERTY(double percentDownload MEMBER percentDownload)
    Q_PROPERTY(int totalSpread MEMBER totalSpread)
    Q_PROPERTY(int totalMiniSpread MEMBER totalMiniSpread)
    Q_PROPERTY(double spreadLoaded MEMBER spreadLoaded)
    Q_PROPERTY(int isViewed MEMBER isViewed)
    Q_PROPERTY(double fullBrochureDownloadSizeSmall MEMBER fullBrochureDownloadSizeSmall)
    Q_PROPERTY(double fullBrochureDownloadSizeMedium MEMBER fullBrochureDownloadSizeMedium)
    Q_PROPERTY(double fullBrochureDownloadSizeLarge MEMBER fullBrochureDownloadSizeLarge)
    Q_PROPERTY(QList<SpreadVO> pagesCollection MEMBER pagesCollection)

public:
    QString brochureID = QStringLiteral("");
    QString brochureNumber = QStringLiteral("");
    // -1 until a position is set, so a new record is not mistaken for the one at position 0.
    int brochureIndex = -1;
    QString title = QStringLiteral("");
    QString titleCampaign = QStringLiteral("");
    QString marketingText = QStringLiteral("");
    // Two digits, as the brochure services send it.
    double campaignYear = 0;
    // -1 marks a campaign not yet set; spreads and products start with the same value.
    double campaignNumber = -1;
    QString thumbnail = QStringLiteral("");
    // Held by value, apart from the entries of pagesCollection: marking a spread there as
    // downloaded does not change a cover or back page that shows the same picture.
    SpreadVO coverPage;
    SpreadVO backPage;
    int isMarketDefaultBrochure = 0;
    int isDownloadedFull = 0;
    // The download flags are independent ints, and ending a download means clearing and setting
    // each one that applies. They are in the stored list too, so a row saved while this is 1 still
    // holds 1 when it is read back.
    int isDownloading = 0;
    int inAction = 0;
    int isDownloadingFull = 0;
    int isDownloadingMini = 0;
    int isDownloadedMini = 0;
    int isDownloadedCancelled = 0;
    int isRepOnly = 0;
    int isActive = 0;
    int isDemoBrochure = 0;
    int isCoverDownloaded = 0;
    int isSmallCoverDownloaded = 0;
    int isSyncUpdate = 0;
    // Text, so ordering two of these compares characters and not amounts: "9" sorts after "10".
    QString downloadSizeFull = QStringLiteral("");
    QString downloadSizeMini = QStringLiteral("");
    QString lastUpdatedAt = QStringLiteral("");
    QString legalNotice = QStringLiteral("");
    // 0 current, -1 past, 1 future.
    int brochureState = 0;
    double percentDownload = 0;
    // A count stored on its own, not taken from pagesCollection; nothing in the record makes the
    // two agree.
    int totalSpread = 0;
    int totalMiniSpread = 0;
    // Starts at 0, unlike the field of the same name in DownloadBrochureVO, where -1 means the job
    // has not started.
    double spreadLoaded = 0;
    int isViewed = 0;
    double fullBrochureDownloadSizeSmall = 0;
    double fullBrochureDownloadSizeMedium = 0;
    double fullBrochureDownloadSizeLarge = 0;
    // QList shares its data between copies, so copying a brochure is cheap until one copy is
    // changed. The first change, or even a non-const access to a shared list, copies all its
    // spreads, so use const access for plain reading.
    QList<SpreadVO> pagesCollection;

    // Compares the inherited part and every field, down to each spread's products and media. Two
    // copies of one brochure are therefore unequal once their percentDownload differs, say 40 and
    // 50; compare brochureID to ask whether they are the same brochure.
    bool operator==(const BrochureVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool BROCHURE_MEMBERS = RecordMembers::declare<BrochureVO>({
    {"id", &BrochureVO::id},
    {"brochureID", &BrochureVO::brochureID},
    {"brochureNumber", &BrochureVO::brochureNumber},
    {"brochureIndex", &BrochureVO::brochureIndex},
    {"title", &BrochureVO::title},
    {"titleCampaign", &BrochureVO::titleCampaign},
    {"marketingText", &BrochureVO::marketingText},
    {"campaignYear", &BrochureVO::campaignYear},
    {"campaignNumber", &BrochureVO::campaignNumber},
    {"thumbnail", &BrochureVO::thumbnail},
    {"coverPage", &BrochureVO::coverPage},
    {"backPage", &BrochureVO::backPage},
    {"isMarketDefaultBrochure", &BrochureVO::isMarketDefaultBrochure},
    {"isDownloadedFull", &BrochureVO::isDownloadedFull},
    {"isDownloading", &BrochureVO::isDownloading},
    {"inAction", &BrochureVO::inAction},
    {"isDownloadingFull", &BrochureVO::isDownloadingFull},
    {"isDownloadingMini", &BrochureVO::isDownloadingMini},
    {"isDownloadedMini", &BrochureVO::isDownloadedMini},
    {"isDownloadedCancelled", &BrochureVO::isDownloadedCancelled},
    {"isRepOnly", &BrochureVO::isRepOnly},
    {"isActive", &BrochureVO::isActive},
    {"isDemoBrochure", &BrochureVO::isDemoBrochure},
    {"isCoverDownloaded", &BrochureVO::isCoverDownloaded},
    {"isSmallCoverDownloaded", &BrochureVO::isSmallCoverDownloaded},
    {"isSyncUpdate", &BrochureVO::isSyncUpdate},
    {"downloadSizeFull", &BrochureVO::downloadSizeFull},
    {"downloadSizeMini", &BrochureVO::downloadSizeMini},
    {"lastUpdatedAt", &BrochureVO::lastUpdatedAt},
    {"legalNotice", &BrochureVO::legalNotice},
    {"brochureState", &BrochureVO::brochureState},
    {"percentDownload", &BrochureVO::percentDownload},
    {"totalSpread", &BrochureVO::totalSpread},
    {"totalMiniSpread", &BrochureVO::totalMiniSpread},
    {"spreadLoaded", &BrochureVO::spreadLoaded},
    {"isViewed", &BrochureVO::isViewed},
    {"fullBrochureDownloadSizeSmall", &BrochureVO::fullBrochureDownloadSizeSmall},
    {"fullBrochureDownloadSizeMedium", &BrochureVO::fullBrochureDownloadSizeMedium},
    {"fullBrochureDownloadSizeLarge", &BrochureVO::fullBrochureDownloadSizeLarge},
    {"pagesCollection", &BrochureVO::pagesCollection},
});
