/*
 * Sizes the item from its image in setImage(), so paint() needs no scaling; a null image leaves a
 * 0 by 0 item.
 */
#include "StageStillImage.h"

#include <QPainter>

StageStillImage::StageStillImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("stillImage"));
}

void StageStillImage::setImage(const QImage& image)
{
    m_image = image;
    setSize(image.size());
    update();
}

void StageStillImage::paint(QPainter* painter)
{
    painter->drawImage(QPointF(), m_image);
}
