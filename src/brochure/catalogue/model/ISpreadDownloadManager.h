#pragma once

#include <QVariant>

// The single-spread download queue, as the screens that show spread pictures use it: each sets
// one job (a SpreadDMVO) and starts the queue; results come as SpreadDownloadEvent.
class ISpreadDownloadManager {
public:
    virtual ~ISpreadDownloadManager() = default;

    virtual void setSpreadDMVO(const QVariant& job) = 0;
    virtual void startDownload() = 0;
};
