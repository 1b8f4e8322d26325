#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

#include <cmath>
#include <limits>

// One multimedia item of a spread (a video or a picture with its marker on the spread). Kept
// inside its brochure's row; favourites are also rows of "MediaVO_Tbl". The reals without a
// value in the answer hold no number (NaN), so "not sent" stays apart from 0.
struct MediaVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString mediaId MEMBER mediaId)
    Q_PROPERTY(double mbSpreadMasterId MEMBER mbSpreadMasterId)
    Q_PROPERTY(QString mediaType MEMBER mediaType)
    Q_PROPERTY(QString mediaUrl MEMBER mediaUrl)
    Q_PROPERTY(double xloc MEMBER xloc)
    Q_PROPERTY(double yloc MEMBER yloc)
    Q_PROPERTY(QString thumbnailURL MEMBER thumbnailURL)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(double pageNumber MEMBER pageNumber)
    Q_PROPERTY(double spreadNumber MEMBER spreadNumber)
    Q_PROPERTY(int isOptedFarorite MEMBER isOptedFarorite)
    Q_PROPERTY(QString imageLocalPath MEMBER imageLocalPath)

public:
    QString brochureID = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString mediaId = QStringLiteral("");
    double mbSpreadMasterId = std::numeric_limits<double>::quiet_NaN();
    QString mediaType = QStringLiteral("");
    QString mediaUrl = QStringLiteral("");
    double xloc = std::numeric_limits<double>::quiet_NaN();
    double yloc = std::numeric_limits<double>::quiet_NaN();
    QString thumbnailURL = QStringLiteral("");
    QString description = QStringLiteral("");
    double pageNumber = std::numeric_limits<double>::quiet_NaN();
    double spreadNumber = std::numeric_limits<double>::quiet_NaN();
    int isOptedFarorite = 0;
    QString imageLocalPath = QStringLiteral("");

    // Two unset reals are the same value: NaN must not make a record unequal to its copy.
    bool operator==(const MediaVO& other) const
    {
        const auto same = [](double a, double b) {
            return (std::isnan(a) && std::isnan(b)) || a == b;
        };
        return id == other.id && brochureID == other.brochureID && spreadID == other.spreadID &&
               mediaId == other.mediaId && same(mbSpreadMasterId, other.mbSpreadMasterId) &&
               mediaType == other.mediaType && mediaUrl == other.mediaUrl &&
               same(xloc, other.xloc) && same(yloc, other.yloc) &&
               thumbnailURL == other.thumbnailURL && description == other.description &&
               same(pageNumber, other.pageNumber) && same(spreadNumber, other.spreadNumber) &&
               isOptedFarorite == other.isOptedFarorite && imageLocalPath == other.imageLocalPath;
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool MEDIA_MEMBERS = RecordMembers::declare<MediaVO>({
    {"id", &MediaVO::id},
    {"brochureID", &MediaVO::brochureID},
    {"spreadID", &MediaVO::spreadID},
    {"mediaId", &MediaVO::mediaId},
    {"mbSpreadMasterId", &MediaVO::mbSpreadMasterId},
    {"mediaType", &MediaVO::mediaType},
    {"mediaUrl", &MediaVO::mediaUrl},
    {"xloc", &MediaVO::xloc},
    {"yloc", &MediaVO::yloc},
    {"thumbnailURL", &MediaVO::thumbnailURL},
    {"description", &MediaVO::description},
    {"pageNumber", &MediaVO::pageNumber},
    {"spreadNumber", &MediaVO::spreadNumber},
    {"isOptedFarorite", &MediaVO::isOptedFarorite},
    {"imageLocalPath", &MediaVO::imageLocalPath},
});
