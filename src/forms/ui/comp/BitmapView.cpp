/*
 * Paints an in-memory image on a Qt Quick item; setImage() stores it and schedules the repaint.
 */
#include "BitmapView.h"

#include <QPainter>

BitmapView::BitmapView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void BitmapView::setImage(const QImage& image)
{
    m_image = image;
    Q_EMIT imageChanged();
    update();
}

void BitmapView::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    // A 400x300 image in a 200x200 item becomes 200x150 and is drawn from y = 25.
    const QSizeF shown = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                        shown.width(), shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}
