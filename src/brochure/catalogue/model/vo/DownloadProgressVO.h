#pragma once

#include "core/records/RecordMembers.h"
#include "SpreadVO.h"

#include <QString>
#include <QVariant>

#include <cmath>

// The notice about one spread of a download job, and the result of a single-spread download.
// Local paths are app-storage addresses, "" for an image that is not stored.
struct DownloadProgressVO {
    Q_GADGET
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(SpreadVO pageVO MEMBER pageVO)
    Q_PROPERTY(QString imageLocalPath MEMBER imageLocalPath)
    Q_PROPERTY(QString smallImageLocalPath MEMBER smallImageLocalPath)
    Q_PROPERTY(uint totalDownloadsNum MEMBER totalDownloadsNum)
    Q_PROPERTY(uint successDownloadsNum MEMBER successDownloadsNum)
    Q_PROPERTY(uint failDownloadsNum MEMBER failDownloadsNum)
    Q_PROPERTY(bool isSuccess MEMBER isSuccess)
    Q_PROPERTY(bool isSmallImageSuccess MEMBER isSmallImageSuccess)
    Q_PROPERTY(int spreadIndex MEMBER spreadIndex)
    Q_PROPERTY(int groupIndex MEMBER groupIndex)
    Q_PROPERTY(QVariant itemData MEMBER itemData)
    Q_PROPERTY(bool isImageExist MEMBER isImageExist)
    Q_PROPERTY(double percentDownload READ percentDownload STORED false)

public:
    QString brochureID;
    SpreadVO pageVO;
    QString imageLocalPath;
    QString smallImageLocalPath;
    quint32 totalDownloadsNum = 0;
    quint32 successDownloadsNum = 0;
    quint32 failDownloadsNum = 0;
    bool isSuccess = false;
    bool isSmallImageSuccess = false;
    int spreadIndex = -1;
    int groupIndex = -1;
    QVariant itemData;
    bool isImageExist = false;

    // Whole percent of the job's spreads settled so far; 0 for a job without spreads.
    double percentDownload() const
    {
        if (totalDownloadsNum == 0)
            return 0;
        return std::round(double(successDownloadsNum + failDownloadsNum) / totalDownloadsNum * 100);
    }

    bool operator==(const DownloadProgressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DOWNLOAD_PROGRESS_MEMBERS = RecordMembers::declare<DownloadProgressVO>({
    {"brochureID", &DownloadProgressVO::brochureID},
    {"pageVO", &DownloadProgressVO::pageVO},
    {"imageLocalPath", &DownloadProgressVO::imageLocalPath},
    {"smallImageLocalPath", &DownloadProgressVO::smallImageLocalPath},
    {"totalDownloadsNum", &DownloadProgressVO::totalDownloadsNum},
    {"successDownloadsNum", &DownloadProgressVO::successDownloadsNum},
    {"failDownloadsNum", &DownloadProgressVO::failDownloadsNum},
    {"isSuccess", &DownloadProgressVO::isSuccess},
    {"isSmallImageSuccess", &DownloadProgressVO::isSmallImageSuccess},
    {"spreadIndex", &DownloadProgressVO::spreadIndex},
    {"groupIndex", &DownloadProgressVO::groupIndex},
    {"itemData", &DownloadProgressVO::itemData},
    {"isImageExist", &DownloadProgressVO::isImageExist},
});
