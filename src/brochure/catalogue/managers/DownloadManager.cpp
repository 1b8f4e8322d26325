/*
 * Runs queued image jobs as a step machine: requestDownload picks the next thing to do,
 * startDownload finds or fetches one image, fileClosed or onDownloadFailed records the outcome,
 * and goOn closes the step and calls requestDownload again. The head of m_queue is the running
 * job. m_fetch marks a fetch under way and m_inStep notices being handled; while either is set, a
 * job loaded by a handler just waits in the queue.
 */
#include "DownloadManager.h"

#include "brochure/catalogue/events/DownloadEvent.h"
#include "BrochureImagePath.h"
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"

namespace {
const QString SMALL_SIZE = QStringLiteral("small");
}

void DownloadManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
}

void DownloadManager::load(const DownloadManagerVO& job)
{
    m_queue.append(job);
    requestDownload();
}

void DownloadManager::pause()
{
    m_pauseAsked = true;
}

void DownloadManager::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    requestDownload();
}

QString DownloadManager::brochureId() const
{
    return isDownloadInProgress() ? m_queue.first().brochureID : QString();
}

void DownloadManager::requestDownload()
{
    // Nothing starts while an image is out or its notices are being handled.
    if (m_paused || m_fetch || m_inStep)
        return;
    // The finished job leaves the queue here and not in finishJob, so that brochureId still names
    // it while DOWNLOAD_COMPLETE handlers run. A pause taken in between keeps it there until
    // resume.
    if (m_jobFinished) {
        m_queue.removeFirst();
        m_retry.clear();
        m_retryBegun = false;
        m_jobIndex = -1;
        m_imageIndex = -1;
        m_jobFinished = false;
    }
    if (m_queue.isEmpty())
        return;
    if (m_jobIndex == -1) {
        startJob();
        return;
    }
    // While downloadImageNames is empty, DOWNLOAD_STARTED goes out before each attempt, not just
    // before the first.
    if (downloadImageNames.isEmpty()) {
        DownloadProgressVO started;
        started.brochureID = m_queue.first().brochureID;
        raise(DownloadEvent::DOWNLOAD_STARTED, started);
    }
    startDownload();
}

void DownloadManager::startJob()
{
    const DownloadManagerVO& job = m_queue.first();
    m_jobIndex = 0;
    m_imageIndex = 0;
    m_retry.clear();
    m_retryBegun = false;
    // Medium and large images share the size name "large"; largeImagePath is never read.
    m_urlField = job.imageSize == SMALL_SIZE ? QStringLiteral("smallImagePath")
                                             : QStringLiteral("mediumImagePath");
    m_totalDownloadsNum = quint32(job.brochureImageQueue.size());
    m_successDownloadsNum = 0;
    m_failDownloadsNum = 0;
    if (job.brochureImageQueue.isEmpty()) {
        // A job without images has nothing to wait for.
        m_inStep = true;
        // m_inStep stays set until goOn clears it, which keeps a load made by a handler from
        // entering requestDownload early.
        finishJob(notice());
        goOn();
        return;
    }
    requestDownload();
}

void DownloadManager::startDownload()
{
    const DownloadManagerVO& job = m_queue.first();
    const SpreadVO& spread = job.brochureImageQueue.at(m_imageIndex);
    const QString url = m_urlField == QLatin1String("smallImagePath") ? spread.smallImagePath
                                                                      : spread.mediumImagePath;
    const QString relative = BrochureImagePath::spreadImage(job.brochureID, job.imageSize, url);
    // An image without a usable path fails, and one that isPresent reports counts as stored, both
    // without a request. A whole job can therefore run through inside one call of load.
    if (relative.isEmpty()) {
        onDownloadFailed();
        return;
    }
    if (BrochureImagePath::isPresent(relative)) {
        fileClosed(relative);
        return;
    }
    m_fetch = BrochureImageFetch::start(url, BrochureImagePath::absolute(relative),
                                        BrochureImageFetch::isDemonstration(m_appConfig), this,
                                        [this, relative](auto outcome) {
                                            // Cleared first, since goOn leads back to
                                            // requestDownload, which starts nothing while m_fetch
                                            // is set.
                                            m_fetch = nullptr;
                                            if (outcome == BrochureImageFetch::Outcome::Stored)
                                                fileClosed(relative);
                                            else
                                                onDownloadFailed();
                                        });
}

DownloadProgressVO DownloadManager::notice() const
{
    DownloadProgressVO notice;
    const DownloadManagerVO& job = m_queue.first();
    notice.brochureID = job.brochureID;
    if (m_imageIndex >= 0 && m_imageIndex < job.brochureImageQueue.size())
        notice.pageVO = job.brochureImageQueue.at(m_imageIndex);
    notice.totalDownloadsNum = m_totalDownloadsNum;
    notice.successDownloadsNum = m_successDownloadsNum;
    notice.failDownloadsNum = m_failDownloadsNum;
    return notice;
}

void DownloadManager::raise(const EventKey& key, const DownloadProgressVO& notice)
{
    m_bus->dispatch(DownloadEvent(key, notice));
}

void DownloadManager::finishJob(const DownloadProgressVO& notice)
{
    raise(DownloadEvent::DOWNLOAD_COMPLETE, notice);
    m_jobFinished = true;
}

void DownloadManager::fileClosed(const QString& relative)
{
    m_inStep = true;
    ++m_successDownloadsNum;
    DownloadProgressVO stored = notice();
    stored.imageLocalPath = AppStorage::address(relative);
    stored.isSuccess = true;
    if (m_retryBegun && !m_retry.isEmpty())
        m_retry.removeFirst();
    const bool last = m_imageIndex + 1 >= int(m_totalDownloadsNum);
    raise(DownloadEvent::DOWNLOAD_PROGRESS, stored);
    if (!last && (!m_retryBegun || !m_retry.isEmpty()))
        m_imageIndex = m_retryBegun ? m_retry.first() : m_imageIndex + 1;
    else if ((last && !m_retryBegun) || (m_retryBegun && m_retry.isEmpty()))
        finishJob(stored);
    else
        m_imageIndex = m_retry.first();
    downloadImageNames.append(stored.imageLocalPath);
    goOn();
}

void DownloadManager::onDownloadFailed()
{
    m_inStep = true;
    const bool last = m_imageIndex + 1 >= int(m_totalDownloadsNum);
    // A failure counts only in the retry pass; before that the notice carries unchanged numbers.
    if (m_retryBegun) {
        m_retry.removeFirst();
        ++m_failDownloadsNum;
    }
    const DownloadProgressVO failed = notice();
    raise(DownloadEvent::DOWNLOAD_PROGRESS, failed);
    if (m_retryBegun) {
        if (m_retry.isEmpty())
            finishJob(failed);
        else
            m_imageIndex = m_retry.first();
    } else {
        // With three images of which 0 and 2 fail, m_retry grows to [0, 2]; the failure of the
        // last image begins the retry pass and the index goes back to 0. When 0 then succeeds,
        // fileClosed drops it from m_retry and moves on to 2.
        m_retry.append(m_imageIndex);
        m_retryBegun = last;
        m_imageIndex = last ? m_retry.first() : m_imageIndex + 1;
    }
    goOn();
}

void DownloadManager::goOn()
{
    m_inStep = false;
    // A pause asked for during an image takes hold here, between two images, and requestDownload
    // then returns at once.
    if (m_pauseAsked) {
        m_pauseAsked = false;
        m_paused = true;
    }
    requestDownload();
}
