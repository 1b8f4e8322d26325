#pragma once

#include "core/records/RecordMembers.h"
#include "SpreadVO.h"

#include <QList>
#include <QString>

// One job of the brochure image downloaders: the spreads of one brochure, in download order,
// and the folders their two image sizes go to. Held in memory only.
struct DownloadManagerVO {
    Q_GADGET
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString imageUrlPrefix MEMBER imageUrlPrefix)
    Q_PROPERTY(QString imageSize MEMBER imageSize)
    Q_PROPERTY(QString smallImageUrlPrefix MEMBER smallImageUrlPrefix)
    Q_PROPERTY(QString smallImageSize MEMBER smallImageSize)
    Q_PROPERTY(QList<SpreadVO> brochureImageQueue MEMBER brochureImageQueue)

public:
    QString brochureID;
    // Never applied: image addresses are whole.
    QString imageUrlPrefix;
    QString imageSize;
    QString smallImageUrlPrefix;
    QString smallImageSize;
    QList<SpreadVO> brochureImageQueue;

    bool operator==(const DownloadManagerVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DOWNLOAD_MANAGER_MEMBERS = RecordMembers::declare<DownloadManagerVO>({
    {"brochureID", &DownloadManagerVO::brochureID},
    {"imageUrlPrefix", &DownloadManagerVO::imageUrlPrefix},
    {"imageSize", &DownloadManagerVO::imageSize},
    {"smallImageUrlPrefix", &DownloadManagerVO::smallImageUrlPrefix},
    {"smallImageSize", &DownloadManagerVO::smallImageSize},
    {"brochureImageQueue", &DownloadManagerVO::brochureImageQueue},
});
