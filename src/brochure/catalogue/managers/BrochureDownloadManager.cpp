/*
 * Works through a job's spreads as a chain of callbacks with one image request outstanding at a
 * time. load stores the job, downloadSpread settles the large image and hands over to
 * downloadSpreadSmallImage, and dispatchNotification reports both results and schedules the next
 * spread. Answers from the fetch object and from the native events meet in onImageAnswer, which
 * moves the chain on. The chain's state lives in members, so resetManager and cancelDownload call
 * dropPending first to cut off pending timers and requests.
 */
#include "BrochureDownloadManager.h"

#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/events/NativeImageLoadEvent.h"
#include "BrochureImagePath.h"
#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"

#include <QFileInfo>

void BrochureDownloadManager::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
}

void BrochureDownloadManager::subscribe(EventBus& bus)
{
    bus.on(NativeImageLoadEvent::NATIVE_DOWNLOAD_COMPLETE, this,
           &BrochureDownloadManager::onSucessByNative);
    bus.on(NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL, this,
           &BrochureDownloadManager::onFailByNative);
}

bool BrochureDownloadManager::isDemonstration() const
{
    return BrochureImageFetch::isDemonstration(m_appConfig);
}

void BrochureDownloadManager::load(const DownloadManagerVO& job, int startIndex)
{
    resetManager();
    m_spreads = job.brochureImageQueue;
    m_brochureID = job.brochureID;
    m_imageSize = job.imageSize;
    m_smallImageSize = job.smallImageSize;
    m_count = int(m_spreads.size());
    downloadSpreads(startIndex);
}

void BrochureDownloadManager::resetManager()
{
    dropPending();
    m_spreads.clear();
    m_brochureID.clear();
    m_imageSize.clear();
    m_smallImageSize.clear();
    m_index = -1;
    m_count = 0;
    m_storedCount = 0;
    m_failedCount = 0;
    m_largeStored = false;
    m_smallStored = false;
    m_present = false;
    m_largeName.clear();
    m_smallName.clear();
    m_cancelled = false;
    m_largeLog.clear();
    m_smallLog.clear();
}

void BrochureDownloadManager::cancelDownload()
{
    dropPending();
    // The old count must be copied before it is zeroed. The zero count is what makes
    // downloadSpreads return at once if it is called after a cancel.
    m_index = m_count;
    m_count = 0;
    m_cancelled = true;
    m_largeStored = false;
    m_smallStored = false;
}

void BrochureDownloadManager::dropPending()
{
    Scheduler::current().cancel(m_nextStep);
    Scheduler::current().cancel(m_failNotice);
    m_nextStep = 0;
    m_failNotice = 0;
    // Deleting the fetch drops its callback, and the QPointer then turns null by itself. Clearing
    // m_native makes onNativeAnswer ignore an answer that still comes for the old request.
    delete m_fetch;
    m_native.reset();
}

void BrochureDownloadManager::downloadSpreads(int startIndex)
{
    if (m_count == 0)
        return;
    if (isDownloadingResumeEnabled) {
        isDownloadingResumeEnabled = false;
        return;
    }
    Scheduler::current().cancel(m_nextStep);
    m_nextStep = 0;
    // After a reset m_index is -1, so the default argument yields spread 0, then 1 after spread 0,
    // and so on.
    const int index = startIndex != -1 ? startIndex : m_index + 1;
    // A start index outside the job starts nothing, rather than reading past the list.
    if (index < 0 || index >= m_count)
        return;
    m_index = index;
    downloadSpread();
}

void BrochureDownloadManager::downloadSpread()
{
    m_largeStored = false;
    m_smallStored = false;
    m_present = false;
    const QString url = m_spreads.at(m_index).mediumImagePath;
    m_largeName = BrochureImagePath::spreadImage(m_brochureID, m_imageSize, url);
    // A large image without a path is logged but not counted. Both counters move on the small
    // image's result alone, so a spread adds exactly one to either stored or failed.
    if (m_largeName.isEmpty()) {
        m_largeLog = QStringLiteral("| ") + url + QStringLiteral(" | download failed");
        downloadSpreadSmallImage();
        return;
    }
    if (BrochureImagePath::isPresent(m_largeName)) {
        m_largeStored = true;
        m_present = true;
        m_largeLog = QStringLiteral(" | Image exists.");
        downloadSpreadSmallImage();
        return;
    }
    requestImage(url, m_largeName, false);
}

void BrochureDownloadManager::downloadSpreadSmallImage()
{
    const QString url = m_spreads.at(m_index).smallImagePath;
    m_smallName = BrochureImagePath::spreadImage(m_brochureID, m_smallImageSize, url);
    if (m_smallName.isEmpty()) {
        // No address is a failed image, noticed at once: there was no request to wait for.
        ++m_failedCount;
        m_smallLog = QStringLiteral(" | ") + url + QStringLiteral(" | download failed");
        dispatchNotification();
        return;
    }
    if (BrochureImagePath::isPresent(m_smallName)) {
        m_smallStored = true;
        // One flag serves both images: it is set when either was already on disk, so isImageExist
        // in the notice does not mean that both were.
        m_present = true;
        ++m_storedCount;
        m_smallLog = QStringLiteral(" | Image exists.");
        dispatchNotification();
        return;
    }
    requestImage(url, m_smallName, true);
}

void BrochureDownloadManager::requestImage(const QString& url, const QString& relative,
                                           bool isSmall)
{
    m_requestUrl = url;
    m_requestStartMs = Clock::current().nowMs();
    const QString path = BrochureImagePath::absolute(relative);
    // The native extension fetches only from the network; packaged pictures of the
    // demonstration are copied here.
    const bool packaged = isDemonstration() && Assets::isPackagedPath(url);
    // An empty path also takes the fetch route, where it is answered as a failed request on a
    // later turn of the event loop.
    if (Utils::useNativeImageLoader() && !packaged && !path.isEmpty()) {
        const QFileInfo file(path);
        // Stored before the dispatch, because an answer is matched against it and would be ignored
        // if it came while m_native was still empty. A path such as "/data/images/7/big/a.jpg" is
        // split into the name "a.jpg" and the folder "/data/images/7/big/".
        m_native =
            NativeRequest{url, file.fileName(), file.absolutePath() + QLatin1Char('/'), isSmall};
        m_bus->dispatch(NativeImageLoadEvent(NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED,
                                             m_native->imageURL, m_native->imageName,
                                             m_native->localPath, isSmall));
        return;
    }
    m_fetch = BrochureImageFetch::start(url, path, isDemonstration(), this,
                                        [this, isSmall](Outcome outcome) {
                                            // Cleared before the answer is handled. The next step
                                            // may store a new fetch here, and a notice handler may
                                            // reach dropPending, which would otherwise delete this
                                            // fetch while its callback is still running.
                                            m_fetch = nullptr;
                                            onImageAnswer(isSmall, outcome);
                                        });
}

void BrochureDownloadManager::onSucessByNative(const Event& event)
{
    onNativeAnswer(event, Outcome::Stored);
}

void BrochureDownloadManager::onFailByNative(const Event& event)
{
    onNativeAnswer(event, Outcome::RequestFailed);
}

void BrochureDownloadManager::onNativeAnswer(const Event& event, Outcome outcome)
{
    const NativeImageLoadEvent answer(event);
    // Only the answer to this job's outstanding request counts.
    if (!m_native || answer.imageURL() != m_native->imageURL ||
        answer.imageName() != m_native->imageName || answer.localPath() != m_native->localPath ||
        answer.isSmallImage() != m_native->isSmallImage)
        return;
    // Reset before moving on, since the answer to a large image can lead straight to the small
    // image's request, which fills m_native again.
    m_native.reset();
    onImageAnswer(answer.isSmallImage(), outcome);
}

void BrochureDownloadManager::onImageAnswer(bool isSmall, Outcome outcome)
{
    QString text = (isSmall ? QStringLiteral(" | ") : QStringLiteral("| ")) + m_requestUrl;
    // A write failure gets a download time as well, because the transfer itself succeeded and only
    // the storing failed.
    if (outcome == Outcome::RequestFailed)
        text += QStringLiteral(" | download failed");
    else
        text += QStringLiteral(" | download Time: (%1 ms.)")
                    .arg(Clock::current().nowMs() - m_requestStartMs);
    if (isSmall)
        onSmallAnswer(outcome, text);
    else
        onLargeAnswer(outcome, text);
}

// The small image is tried whatever happened to the large one, so a failed large image never ends
// the spread early.
void BrochureDownloadManager::onLargeAnswer(Outcome outcome, const QString& text)
{
    m_largeStored = outcome == Outcome::Stored;
    m_largeLog = text;
    if (outcome == Outcome::WriteFailed)
        Utils::log(QStringLiteral("error saving large image for spread:") + text);
    downloadSpreadSmallImage();
}

void BrochureDownloadManager::onSmallAnswer(Outcome outcome, const QString& text)
{
    m_smallLog = text;
    if (outcome == Outcome::Stored) {
        m_smallStored = true;
        ++m_storedCount;
        dispatchNotification();
        return;
    }
    ++m_failedCount;
    if (outcome == Outcome::WriteFailed) {
        Utils::log(QStringLiteral("error saving small image for spread:") + text);
        dispatchNotification();
        return;
    }
    // The next spread is scheduled only by the notice, so after a failed small request it starts
    // 3000 + 500 = 3500 ms later. The handle is kept so that dropPending can cancel the wait.
    m_failNotice = Scheduler::current().after(FAILED_SMALL_NOTICE_DELAY_MS, this, [this] {
        m_failNotice = 0;
        dispatchNotification();
    });
}

void BrochureDownloadManager::dispatchNotification()
{
    DownloadProgressVO notice;
    notice.isSuccess = m_largeStored;
    notice.isSmallImageSuccess = m_smallStored;
    notice.brochureID = m_brochureID;
    notice.pageVO = m_spreads.at(m_index);
    // This is the length of the whole queue, even when load began further in. A job of 5 started
    // at index 2 handles 3 spreads, so stored plus failed ends at 3, not 5.
    notice.totalDownloadsNum = quint32(m_count);
    notice.successDownloadsNum = m_storedCount;
    notice.failDownloadsNum = m_failedCount;
    notice.imageLocalPath = m_largeStored ? AppStorage::address(m_largeName) : QString();
    notice.smallImageLocalPath = m_smallStored ? AppStorage::address(m_smallName) : QString();
    notice.isImageExist = m_present;

    Utils::log(QStringLiteral("Spread Download large | url -") + m_largeLog);
    Utils::log(QStringLiteral("Spread Download Small | url -") + m_smallLog);
    m_largeLog.clear();
    m_smallLog.clear();

    // With 3 spreads, indexes 0 and 1 raise progress and index 2 raises complete; a job of one
    // spread raises complete alone.
    if (m_index >= m_count - 1) {
        m_bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_COMPLETE, notice));
        return;
    }
    // Scheduled before the notice goes out, so a handler that cancels or replaces the job
    // drops this step with it.
    m_nextStep = Scheduler::current().after(NEXT_SPREAD_DELAY_MS, this, [this] {
        m_nextStep = 0;
        downloadSpreads();
    });
    m_bus->dispatch(DownloadEvent(DownloadEvent::DOWNLOAD_PROGRESS, notice));
}
