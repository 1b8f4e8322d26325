/*
 * Starts one network request per image and reports its end through imageSaved. The size and time
 * limits act by aborting the reply, which also emits finished, so an aborted download takes the
 * same path to its notice as a complete one.
 */
#include "DesktopNativeImageLoader.h"

#include "DownloadedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>

namespace {
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
} // namespace

DesktopNativeImageLoader::DesktopNativeImageLoader(int transferTimeoutMs, qint64 maxBytes,
                                                   int deadlineMs, QObject* parent)
    : NativeImageLoader(parent)
    , m_transferTimeoutMs(transferTimeoutMs)
    , m_maxBytes(maxBytes)
    , m_deadlineMs(deadlineMs)
{}

void DesktopNativeImageLoader::saveImage(const QString& url, const QString& folderPath,
                                         const QString& fileName)
{
    const QUrl address(url);
    if (!isPlainFileName(fileName) || !DownloadedFile::isFetchable(address)) {
        finishLater(ACTION_FAILED);
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply* reply = m_network.get(request);
    // Both limits are attached before control returns to the event loop, so they see the transfer
    // from its beginning.
    DownloadedFile::limitSize(*reply, m_maxBytes);
    DownloadedFile::limitTime(*reply, m_deadlineMs);
    const QString target = QDir(folderPath).filePath(fileName);
    connect(reply, &QNetworkReply::finished, this, [this, reply, target] {
        // A reply must not be deleted inside its own signal; deleteLater() waits for the event
        // loop, so save can still read the body here.
        reply->deleteLater();
        Q_EMIT imageSaved(DownloadedFile::save(*reply, target) ? ACTION_SUCCESS : ACTION_FAILED);
    });
}

void DesktopNativeImageLoader::finishLater(const QString& status)
{
    // Callers attach to the notice after asking, so even a refusal arrives from the event loop.
    QMetaObject::invokeMethod(
        this, [this, status] { Q_EMIT imageSaved(status); }, Qt::QueuedConnection);
}
