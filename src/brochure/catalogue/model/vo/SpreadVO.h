/*
 * Holds one spread as a plain value, with its products and media nested inside, and lists its
 * members for storage. Three image sizes each have an address and a local path, but only two
 * download states exist, and the medium size has none of its own. A spread travels inside
 * BrochureVO, download jobs and progress notices as a separate copy, so a result must be written
 * back into the brochure's own spread to be kept there.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "MediaVO.h"
#include "ProductVO.h"

#include <QList>
#include <QString>

// One spread of a brochure: its image addresses and local files, its products and multimedia
// items. Stored only inside its brochure's row; "SpreadVO_Tbl" is never written. The image
// states are -1 (not yet), 0 (failed or cleared) or 1 (on the device).
struct SpreadVO : StoredRecord {
    // The macro leaves the section private, hence the public label before the fields.
    Q_GADGET
    Q_PROPERTY(QString addToBag MEMBER addToBag)
    Q_PROPERTY(int isMiniBrochureSpread MEMBER isMiniBrochureSpread)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString spreadType MEMBER spreadType)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(int pageIndex MEMBER pageIndex)
    Q_PROPERTY(int sequenceIndex MEMBER sequenceIndex)
    Q_PROPERTY(int isDownloaded MEMBER isDownloaded)
    Q_PROPERTY(int isSmallDownloaded MEMBER isSmallDownloaded)
    Q_PROPERTY(int isDownloading MEMBER isDownloading)
    Q_PROPERTY(QString largeImagePath MEMBER largeImagePath)
    Q_PROPERTY(QString imageProperty MEMBER imageProperty)
    Q_PROPERTY(QString largeImagePathLocal MEMBER largeImagePathLocal)
    Q_PROPERTY(QString mediumImagePath MEMBER mediumImagePath)
    Q_PROPERTY(QString mediumImagePathLocal MEMBER mediumImagePathLocal)
    Q_PROPERTY(QString smallImagePath MEMBER smallImagePath)
    Q_PROPERTY(QString smallImagePathLocal MEMBER smallImagePathLocal)
    Q_PROPERTY(int totalSpreads MEMBER totalSpreads)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QList<ProductVO> products MEMBER products)
    Q_PROPERTY(QList<MediaVO> multimedia MEMBER multimedia)

public:
    QString addToBag = QStringLiteral("");
    int isMiniBrochureSpread = 0;
    QString brochureID = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString spreadType = QStringLiteral("");
    QString videoUrl = QStringLiteral("");
    int pageIndex = 0;
    int sequenceIndex = 0;
    // Compare with 1 and do not test for non-zero: -1 also counts as true in a condition, so a
    // spread not yet fetched would pass as downloaded.
    int isDownloaded = -1;
    // Kept apart from isDownloaded, as one image can arrive while the other fails, giving for
    // example 1 and 0.
    int isSmallDownloaded = -1;
    int isDownloading = 0;
    QString largeImagePath = QStringLiteral("");
    // The default is spelled exactly like the property largeImagePath. Renaming that property
    // would leave this text, and values already stored in rows, with the old name.
    QString imageProperty = QStringLiteral("largeImagePath");
    QString largeImagePathLocal = QStringLiteral("");
    QString mediumImagePath = QStringLiteral("");
    QString mediumImagePathLocal = QStringLiteral("");
    QString smallImagePath = QStringLiteral("");
    QString smallImagePathLocal = QStringLiteral("");
    int totalSpreads = 0;
    double campaignNumber = -1;
    QList<ProductVO> products;
    // These are copies: a favourite's row in "MediaVO_Tbl" is a separate record, so a flag changed
    // on one has to be carried to the other, as updateSpreadByObject in IViewedBrochure does.
    QList<MediaVO> multimedia;

    // Works for media with unset reals only because MediaVO defines its own comparison, which
    // treats two NaN values as equal; a defaulted one there would make such a spread unequal to
    // its own copy.
    bool operator==(const SpreadVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SPREAD_MEMBERS = RecordMembers::declare<SpreadVO>({
    {"id", &SpreadVO::id},
    {"addToBag", &SpreadVO::addToBag},
    {"isMiniBrochureSpread", &SpreadVO::isMiniBrochureSpread},
    {"brochureID", &SpreadVO::brochureID},
    {"spreadID", &SpreadVO::spreadID},
    {"spreadType", &SpreadVO::spreadType},
    {"videoUrl", &SpreadVO::videoUrl},
    {"pageIndex", &SpreadVO::pageIndex},
    {"sequenceIndex", &SpreadVO::sequenceIndex},
    {"isDownloaded", &SpreadVO::isDownloaded},
    {"isSmallDownloaded", &SpreadVO::isSmallDownloaded},
    {"isDownloading", &SpreadVO::isDownloading},
    {"largeImagePath", &SpreadVO::largeImagePath},
    {"imageProperty", &SpreadVO::imageProperty},
    {"largeImagePathLocal", &SpreadVO::largeImagePathLocal},
    {"mediumImagePath", &SpreadVO::mediumImagePath},
    {"mediumImagePathLocal", &SpreadVO::mediumImagePathLocal},
    {"smallImagePath", &SpreadVO::smallImagePath},
    {"smallImagePathLocal", &SpreadVO::smallImagePathLocal},
    {"totalSpreads", &SpreadVO::totalSpreads},
    {"campaignNumber", &SpreadVO::campaignNumber},
    {"products", &SpreadVO::products},
    {"multimedia", &SpreadVO::multimedia},
});
