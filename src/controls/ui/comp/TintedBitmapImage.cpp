#include "TintedBitmapImage.h"

#include <QImageReader>
#include <QPainter>

namespace {
QString localPath(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
} // namespace

TintedBitmapImage::TintedBitmapImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void TintedBitmapImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_picture = read({});
    setImplicitSize(m_picture.width(), m_picture.height());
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
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QImage TintedBitmapImage::read(const QSize& size) const
{
    if (m_source.isEmpty())
        return {};
    QImageReader reader(localPath(m_source));
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    return reader.read();
}

QImage TintedBitmapImage::tinted(const QImage& picture, const QColor& tint)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(result.rect(), tint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, picture);
    return result;
}

void TintedBitmapImage::paint(QPainter* painter)
{
    const QSize size = boundingRect().size().toSize();
    if (size.isEmpty() || m_picture.isNull())
        return;
    // Vector pictures are drawn at the item's size rather than stretched from their own.
    const QImage picture = m_picture.size() == size ? m_picture : read(size);
    const QImage shown = m_tint.isValid() ? tinted(picture, m_tint) : picture;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), shown);
}
