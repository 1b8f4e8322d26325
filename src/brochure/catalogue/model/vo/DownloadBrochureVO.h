#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QString>

// One request of the brochure download queue; held in memory only.
struct DownloadBrochureVO {
    Q_GADGET
    Q_PROPERTY(QString brochureId MEMBER brochureId)
    Q_PROPERTY(bool isDownloadFull MEMBER isDownloadFull)
    Q_PROPERTY(int brochureIndex MEMBER brochureIndex)
    Q_PROPERTY(double spreadLoaded MEMBER spreadLoaded)

public:
    QString brochureId = QStringLiteral("");
    bool isDownloadFull = false;
    int brochureIndex = -1;
    // -1 until the entry's job starts.
    double spreadLoaded = -1;

    bool operator==(const DownloadBrochureVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DOWNLOAD_BROCHURE_MEMBERS = RecordMembers::declare<DownloadBrochureVO>({
    {"brochureId", &DownloadBrochureVO::brochureId},
    {"isDownloadFull", &DownloadBrochureVO::isDownloadFull},
    {"brochureIndex", &DownloadBrochureVO::brochureIndex},
    {"spreadLoaded", &DownloadBrochureVO::spreadLoaded},
});
