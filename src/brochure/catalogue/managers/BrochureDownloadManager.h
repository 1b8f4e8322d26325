#pragma once

#include "brochure/catalogue/model/IBrochureImageDownloader.h"
#include "brochure/catalogue/model/vo/DownloadManagerVO.h"
#include "BrochureImageFetch.h"
#include "core/context/Bean.h"
#include "core/time/Scheduler.h"

#include <QPointer>

#include <optional>

class AppConfigModel;
class Event;

// Downloads the images of one job, spread after spread: the large image, then the small one,
// into "images/<brochureID>/<size>/<name>" of app storage, fetching only files that are not
// there. Each spread ends in one notice on the bus, DOWNLOAD_PROGRESS, or DOWNLOAD_COMPLETE for
// the last one, and the next spread starts 500 ms after a notice. A failed small-image request
// is noticed 3000 ms after it failed. On devices with the native image extension the images
// are saved by it (through ImageDownloadController), elsewhere fetched over HTTP.
//
// A result that arrives for a job that was cancelled, reset or replaced is dropped: nothing is
// written for it and no step follows from it.
class BrochureDownloadManager : public Bean, public IBrochureImageDownloader {
    Q_OBJECT
    Q_PROPERTY(bool isDownloadingResumeEnabled MEMBER isDownloadingResumeEnabled)
public:
    static constexpr int NEXT_SPREAD_DELAY_MS = 500;
    static constexpr int FAILED_SMALL_NOTICE_DELAY_MS = 3000;

    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Replaces any running job silently; starts at startIndex, or the first spread for -1.
    void load(const DownloadManagerVO& job, int startIndex = -1) override;
    void resetManager() override;
    // No further spread starts and no further notice of this job is raised.
    void cancelDownload() override;
    void setDownloadingResumeEnabled(bool enabled) override
    {
        isDownloadingResumeEnabled = enabled;
    }

    void onSucessByNative(const Event& event);
    void onFailByNative(const Event& event);

    // Set by the download watchdog: the next step clears it and ends the job without a notice.
    bool isDownloadingResumeEnabled = false;

private:
    using Outcome = BrochureImageFetch::Outcome;
    struct NativeRequest {
        QString imageURL;
        QString imageName;
        QString localPath;
        bool isSmallImage = false;
    };

    void downloadSpreads(int startIndex = -1);
    void downloadSpread();
    void downloadSpreadSmallImage();
    void requestImage(const QString& url, const QString& relative, bool isSmall);
    void onImageAnswer(bool isSmall, Outcome outcome);
    void onLargeAnswer(Outcome outcome, const QString& text);
    void onSmallAnswer(Outcome outcome, const QString& text);
    void onNativeAnswer(const Event& event, Outcome outcome);
    void dispatchNotification();
    void dropPending();
    bool isDemonstration() const;

    EventBus* m_bus = nullptr;
    const AppConfigModel* m_appConfig = nullptr;

    QList<SpreadVO> m_spreads;
    QString m_brochureID;
    QString m_imageSize;
    QString m_smallImageSize;
    int m_index = -1;
    int m_count = 0;
    quint32 m_storedCount = 0;
    quint32 m_failedCount = 0;
    bool m_largeStored = false;
    bool m_smallStored = false;
    bool m_present = false;
    QString m_largeName;
    QString m_smallName;
    bool m_cancelled = false;
    Scheduler::Handle m_nextStep = 0;
    Scheduler::Handle m_failNotice = 0;
    QString m_largeLog;
    QString m_smallLog;

    // The outstanding image request of the current job.
    QString m_requestUrl;
    qint64 m_requestStartMs = 0;
    QPointer<BrochureImageFetch> m_fetch;
    std::optional<NativeRequest> m_native;
};
