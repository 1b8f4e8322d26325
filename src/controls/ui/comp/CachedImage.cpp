/*
 * Fetches the picture at source and paints it stretched over the item. A new source runs load(),
 * which tries the shared cache, then the package, then the web; these routes meet in finish(),
 * which sets picture and status together. m_reply names the download in progress, and a finished
 * reply that is not m_reply is dropped as out of date.
 */
#include "CachedImage.h"

#include "core/service/HttpCall.h"
#include "core/storage/Assets.h"
#include "core/utils/ImageCache.h"
#include "platform/images/DownloadedFile.h"
#include "platform/network/GuardedNetworkAccess.h"

#include <QNetworkReply>
#include <QPainter>

#include <utility>

CachedImage::CachedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

CachedImage::~CachedImage()
{
    if (m_reply)
        m_reply->abort();
}

void CachedImage::setSource(const QUrl& source)
{
    // Setting the same address again does not retry after an Error; the source has to change
    // first.
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    load();
}

void CachedImage::load()
{
    // Taken first, so the old reply's end is not read as this load's.
    if (QNetworkReply* old = std::exchange(m_reply, nullptr))
        old->abort();
    m_image = QImage();
    if (m_source.isEmpty()) {
        m_status = Null;
        emit statusChanged();
        update();
        return;
    }
    const QString key = m_source.toString();
    const QImage cached = ImageCache::getInstance()->image(key);
    if (!cached.isNull()) {
        finish(cached);
        return;
    }
    // A packaged path names a picture of the app's own package (the demonstration's answers
    // name theirs so); it is read from there, never from another file.
    if (m_source.isRelative() && Assets::isPackagedPath(key)) {
        finish(QImage(Assets::location(key)));
        return;
    }
    // Other pictures come from the web only, never from files or other schemes.
    const QString scheme = m_source.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        finish(QImage());
        return;
    }
    m_status = Loading;
    emit statusChanged();
    if (!m_network)
        m_network = new GuardedNetworkAccess(this);
    QNetworkRequest request(m_source);
    // A redirect from https down to http is refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    QNetworkReply* reply = m_reply;
    DownloadedFile::limitSize(*reply, HttpCall::maxBytes(HttpCall::Kind::Picture));
    DownloadedFile::limitTime(*reply, HttpCall::deadlineMs(HttpCall::Kind::Picture));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void CachedImage::onFinished(QNetworkReply* reply)
{
    // Done before the check so that an outdated reply is freed too; deletion waits for the event
    // loop, so the reply can still be read below.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    QImage image;
    if (DownloadedFile::isUsable(*reply))
        image.loadFromData(reply->readAll());
    // A failed picture is not cached, so a later load asks the web again. m_source still belongs
    // to this reply, as a new source would have replaced m_reply.
    if (!image.isNull() && image.width() > 0 && image.height() > 0)
        ImageCache::getInstance()->insert(m_source.toString(), image);
    finish(image);
}

void CachedImage::finish(const QImage& image)
{
    const bool usable = !image.isNull() && image.width() > 0 && image.height() > 0;
    m_image = usable ? image : QImage();
    m_status = usable ? Ready : Error;
    // Sent after m_image is set, since sourceWidth and sourceHeight are read again on this signal.
    emit statusChanged();
    update();
}

void CachedImage::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}
