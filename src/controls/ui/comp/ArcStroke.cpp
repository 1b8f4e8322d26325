/*
 * Turns a start and an end angle into a polyline through ArcGeometry and strokes it. The points
 * are not stored: path() computes them anew from the angles, the margin and the item's size, and
 * painting, segment count and point list share it, so they agree. Setters ignore an unchanged
 * value, which spares a signal and a repaint.
 */
#include "ArcStroke.h"

#include "controls/utils/ArcGeometry.h"

#include <QPainter>
#include <QPen>

ArcStroke::ArcStroke(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArcStroke::setStartAngle(double degrees)
{
    if (m_start == degrees)
        return;
    m_start = degrees;
    Q_EMIT arcChanged();
    update();
}

void ArcStroke::setEndAngle(double degrees)
{
    if (m_end == degrees)
        return;
    m_end = degrees;
    Q_EMIT arcChanged();
    update();
}

void ArcStroke::setLineWidth(double width)
{
    if (m_lineWidth == width)
        return;
    m_lineWidth = width;
    Q_EMIT strokeChanged();
    update();
}

void ArcStroke::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT strokeChanged();
    update();
}

void ArcStroke::setMargin(double margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    Q_EMIT marginChanged();
    // The margin shortens the radius, so the path changes with it.
    Q_EMIT arcChanged();
    update();
}

void ArcStroke::sweep(double loaded, double total)
{
    setEndAngle(ArcGeometry::sweepEnd(m_start, loaded, total));
}

int ArcStroke::segmentCount() const
{
    // An empty path would give -1, hence the floor of 0.
    return qMax(0, int(path().size()) - 1);
}

QList<QPointF> ArcStroke::path() const
{
    // An item 100 wide and 60 high with a margin of 2 gives the centre (50, 30) and a radius of
    // 28.
    return ArcGeometry::points(m_start, m_end, QPointF(width() / 2, height() / 2),
                               height() / 2 - m_margin);
}

QVariantList ArcStroke::pathPoints() const
{
    QVariantList points;
    for (const QPointF& point : path())
        points.append(point);
    return points;
}

void ArcStroke::paint(QPainter* painter)
{
    const QList<QPointF> points = path();
    if (points.size() < 2)
        return;
    QPen pen(m_color, m_lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->drawPolyline(points.constData(), int(points.size()));
}

void ArcStroke::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Of the geometry, the path uses the size alone, so a mere move raises no signal.
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT arcChanged();
}
