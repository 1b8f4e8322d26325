#pragma once

#include "brochure/catalogue/model/vo/DownloadManagerVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "BrochureImageFetch.h"
#include "core/context/Bean.h"
#include "core/events/EventKey.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class AppConfigModel;

// A second downloader of brochure spread images: a queue of jobs of one image size each,
// worked through image by image over HTTP, with one retry pass over the failed images when the
// last image of the first pass fails too, and with pause and resume between images. It reports
// with DownloadEvent. Registered for the brochure list; nothing drives it today.
class DownloadManager : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    void load(const DownloadManagerVO& job);
    // Takes effect after the current image.
    void pause();
    void resume();
    int numDownloadImage() const { return int(downloadImageNames.size()); }
    // The running job's brochure, "" while idle.
    QString brochureId() const;
    bool isDownloadInProgress() const { return m_jobIndex == 0; }

    // App-storage addresses of every image stored since the app started, in order.
    QStringList downloadImageNames;

private:
    void requestDownload();
    void startJob();
    void startDownload();
    void fileClosed(const QString& relative);
    void onDownloadFailed();
    DownloadProgressVO notice() const;
    void raise(const EventKey& key, const DownloadProgressVO& notice);
    void finishJob(const DownloadProgressVO& notice);
    void goOn();

    EventBus* m_bus = nullptr;
    const AppConfigModel* m_appConfig = nullptr;

    QList<DownloadManagerVO> m_queue;
    int m_jobIndex = -1;
    int m_imageIndex = -1;
    bool m_jobFinished = false;
    QString m_urlField;
    QList<int> m_retry;
    bool m_retryBegun = false;
    quint32 m_totalDownloadsNum = 0;
    quint32 m_successDownloadsNum = 0;
    quint32 m_failDownloadsNum = 0;
    bool m_paused = false;
    bool m_pauseAsked = false;
    bool m_inStep = false;
    QPointer<BrochureImageFetch> m_fetch;
};
