/*
 * Decodes the picture behind a URL into m_picture and paints it stretched over the item. A new
 * source or a new item size decodes it again, while a new tint only asks for a repaint, because
 * tinting works on a copy made in paint.
 */
#include "TintedBitmapImage.h"

#include <QImageReader>
#include <QPainter>

namespace {
// QImageReader opens resources by a ":/" path, not by URL, so "qrc:/img/a.png" becomes
// ":/img/a.png".
QString localPath(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
} // namespace

TintedBitmapImage::TintedBitmapImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void TintedBitmapImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    const QSize natural = source.isEmpty() ? QSize() : QImageReader(localPath(source)).size();
    // An unreadable or empty source gives a size of -1 by -1, hence the floor of 0. This call can
    // resize the item and so run geometryChange, which is why m_source is set first.
    setImplicitSize(qMax(0, natural.width()), qMax(0, natural.height()));
    m_picture = read(size().toSize());
    Q_EMIT sourceChanged();
    update();
}

void TintedBitmapImage::setTint(const QColor& tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    Q_EMIT tintChanged();
    update();
}

void TintedBitmapImage::resetTint()
{
    setTint(QColor());
}

void TintedBitmapImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the decoded picture.
    if (newGeometry.size() == oldGeometry.size())
        return;
    // Vector pictures are read at the item's size rather than stretched from their own.
    m_picture = read(newGeometry.size().toSize());
    update();
}

QImage TintedBitmapImage::read(const QSize& size) const
{
    if (m_source.isEmpty())
        return {};
    QImageReader reader(localPath(m_source));
    // With an empty item size the picture is decoded at its own size.
    if (!size.isEmpty())
        reader.setScaledSize(size);
    return reader.read();
}

QImage TintedBitmapImage::tinted(const QImage& picture, const QColor& tint)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // In an opaque pixel, a channel of 200 under a tint channel of 128 becomes about 100 (200 *
    // 128 / 255).
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(result.rect(), tint);
    // The multiply step also fills transparent pixels with the tint; this step cuts the result
    // back to the picture's own alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, picture);
    return result;
}

void TintedBitmapImage::paint(QPainter* painter)
{
    if (m_picture.isNull())
        return;
    const QImage shown = m_tint.isValid() ? tinted(m_picture, m_tint) : m_picture;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), shown);
}
