#pragma once

#include "brochure/catalogue/model/vo/DownloadManagerVO.h"

// The spread image downloader as the brochure model drives it: one job at a time, its notices
// coming as DownloadEvent on the bus.
class IBrochureImageDownloader {
public:
    virtual ~IBrochureImageDownloader() = default;

    // Replaces any running job; starts at startIndex, or the first spread for -1.
    virtual void load(const DownloadManagerVO& job, int startIndex = -1) = 0;
    virtual void resetManager() = 0;
    virtual void cancelDownload() = 0;
    // The next step of the running job ends it without a notice.
    virtual void setDownloadingResumeEnabled(bool enabled) = 0;
};
