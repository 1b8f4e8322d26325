/*
 * Fetches one picture over the network and saves it under a name derived from its address.
 * loadImage settles the file name, starts the request with idle, size and total-time limits, and
 * leaves the reply to finish, which saves it and emits the outcome. setFolder has to come before
 * loadImage, since the folder goes into the name there.
 */
#include "ImageStoreLocally.h"

#include "core/config/Settings.h"
#include "core/service/HttpCall.h"
#include "core/storage/AppStorage.h"
#include "core/time/Scheduler.h"
#include "platform/images/DownloadedFile.h"

#include <QNetworkReply>

ImageStoreLocally::ImageStoreLocally(QObject* parent)
    : QObject(parent)
{}

QString ImageStoreLocally::fileNameFor(const QString& url)
{
    const QString segment = QUrl(url).fileName();
    // An address ending in "/" has no file name, and "." or ".." would name a folder; the empty
    // result means refused.
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
        return {};
    return AppStorage::safeName(segment);
}

void ImageStoreLocally::loadImage(const QString& url)
{
    m_fileName = fileNameFor(url);
    // An empty name must stay empty here, or the folder alone would pass the check below.
    if (!m_fileName.isEmpty() && !m_folder.isEmpty())
        m_fileName = m_folder + QLatin1Char('/') + m_fileName;
    const QUrl address(url);
    if (m_fileName.isEmpty() || !DownloadedFile::isFetchable(address)) {
        failLater();
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(Settings::integer(QStringLiteral("httpIdleTimeoutMs")));
    QNetworkReply* reply = m_loader.get(request);
    DownloadedFile::limitSize(*reply, HttpCall::maxBytes(HttpCall::Kind::Picture));
    DownloadedFile::limitTime(*reply, HttpCall::deadlineMs(HttpCall::Kind::Picture));
    // finish reads m_fileName when the reply ends, so this object must not start another download
    // before then.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void ImageStoreLocally::finish(QNetworkReply* reply)
{
    // Deletion waits for the event loop, so the reply can still be read below, and both ways out
    // release it.
    reply->deleteLater();
    const QString path = AppStorage::filePath(m_fileName);
    if (path.isEmpty() || !DownloadedFile::save(*reply, path)) {
        Q_EMIT imageStoreEvent(ImageStoreEvent(ImageStoreEvent::ON_IMAGE_ERROR));
        return;
    }
    Q_EMIT imageStoreEvent(
        ImageStoreEvent(ImageStoreEvent::ON_IMAGE_LOAD, AppStorage::address(m_fileName)));
}

void ImageStoreLocally::failLater()
{
    // Callers attach their handlers after asking, so a refusal too arrives from the event loop.
    Scheduler::current().after(0, this, [this] {
        Q_EMIT imageStoreEvent(ImageStoreEvent(ImageStoreEvent::ON_IMAGE_ERROR));
    });
}
