/*
 * Takes queued jobs one at a time and fetches the large, then the small image of a spread, each
 * step starting the next through the callback given to fetch. startDownload enters the loop,
 * finishJob reports and calls startJob again, and startJob on an empty queue goes back to idle
 * through resetManager. m_running keeps the loop from being entered twice.
 */
#include "SpreadDownloadManager.h"

#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "BrochureImagePath.h"
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"

void SpreadDownloadManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
}

void SpreadDownloadManager::setSpreadDMVO(const QVariant& job)
{
    if (job.metaType() == QMetaType::fromType<SpreadDMVO>())
        m_queue.append(job.value<SpreadDMVO>());
}

void SpreadDownloadManager::startDownload()
{
    if (m_running || m_queue.isEmpty())
        return;
    m_running = true;
    startJob();
}

void SpreadDownloadManager::resetManager()
{
    // A fetch still under way is destroyed together with the queue. Deleting a null pointer does
    // nothing, so the method also serves as the plain return to idle.
    delete m_fetch;
    m_queue.clear();
    m_running = false;
    m_job = SpreadDMVO();
    m_largeName.clear();
    m_smallName.clear();
    m_largeStored = false;
    m_smallStored = false;
}

void SpreadDownloadManager::startJob()
{
    m_largeStored = false;
    m_smallStored = false;
    if (m_queue.isEmpty()) {
        resetManager();
        return;
    }
    // The head job stays in the queue while it runs.
    m_job = m_queue.first();
    downloadLarge();
}

void SpreadDownloadManager::downloadLarge()
{
    // Cover records carry no large address; their displayed image is the medium one.
    const QString url = m_job.spread.largeImagePath.isEmpty() ? m_job.spread.mediumImagePath
                                                              : m_job.spread.largeImagePath;
    m_largeName = BrochureImagePath::spreadImage(m_job.brochureID, m_job.imageSize, url);
    // A large image that fails does not end the job: the small one is tried as well, and the
    // result keeps the two outcomes apart.
    fetch(url, m_largeName, [this](bool stored) {
        m_largeStored = stored;
        downloadSmall();
    });
}

void SpreadDownloadManager::downloadSmall()
{
    const QString url = m_job.spread.smallImagePath;
    m_smallName = BrochureImagePath::spreadImage(m_job.brochureID, m_job.smallImageSize, url);
    fetch(url, m_smallName, [this](bool stored) {
        m_smallStored = stored;
        finishJob();
    });
}

void SpreadDownloadManager::fetch(const QString& url, const QString& relative,
                                  std::function<void(bool)> done)
{
    // This case and the next run done at once, so a job whose files are present can raise its
    // event before startDownload returns.
    if (relative.isEmpty()) {
        done(false);
        return;
    }
    if (BrochureImagePath::isPresent(relative)) {
        done(true);
        return;
    }
    m_fetch = BrochureImageFetch::start(url, BrochureImagePath::absolute(relative),
                                        BrochureImageFetch::isDemonstration(m_appConfig), this,
                                        [this, done](Outcome outcome) {
                                            // Cleared before done, which may store the next fetch
                                            // in m_fetch.
                                            m_fetch = nullptr;
                                            done(outcome == Outcome::Stored);
                                        });
}

void SpreadDownloadManager::finishJob()
{
    DownloadProgressVO result;
    result.isSuccess = m_largeStored;
    result.isSmallImageSuccess = m_smallStored;
    result.imageLocalPath = m_largeStored ? AppStorage::address(m_largeName) : QString();
    result.smallImageLocalPath = m_smallStored ? AppStorage::address(m_smallName) : QString();
    result.brochureID = m_job.brochureID;
    result.pageVO = m_job.spread;
    result.spreadIndex = m_job.spreadIndex;
    result.groupIndex = m_job.groupIndex;
    result.itemData = m_job.itemData;
    // The job leaves the queue before the event goes out. A handler may call resetManager;
    // m_running is then false and no further job starts below.
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    m_bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, result));
    if (m_running)
        startJob();
}
