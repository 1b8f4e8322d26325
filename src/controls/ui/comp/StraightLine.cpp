#include "StraightLine.h"

#include <QPainter>
#include <QPen>

StraightLine::StraightLine(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    relayout();
}

void StraightLine::setXFrom(double x)
{
    m_from.setX(x);
    relayout();
}

void StraightLine::setYFrom(double y)
{
    m_from.setY(y);
    relayout();
}

void StraightLine::setXTo(double x)
{
    m_to.setX(x);
    relayout();
}

void StraightLine::setYTo(double y)
{
    m_to.setY(y);
    relayout();
}

void StraightLine::setColor(const QColor& color)
{
    m_color = color;
    Q_EMIT strokeChanged();
    update();
}

void StraightLine::setWeight(double weight)
{
    m_weight = qMax(0.0, weight);
    Q_EMIT strokeChanged();
    relayout();
}

void StraightLine::relayout()
{
    const double stroke = qMax(1.0, m_weight);
    setImplicitWidth(qMax(m_from.x(), m_to.x()) + stroke);
    setImplicitHeight(qMax(m_from.y(), m_to.y()) + stroke);
    Q_EMIT geometryChanged();
    update();
}

QPen StraightLine::pen() const
{
    QPen pen(m_color, m_weight);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void StraightLine::paint(QPainter* painter)
{
    // The stroke is centred on the line: move it across the line by half its width so that it
    // lies inside the item and a 1-pixel line covers exactly one row or column.
    const double half = qMax(1.0, m_weight) / 2;
    const bool horizontal = qAbs(m_to.x() - m_from.x()) >= qAbs(m_to.y() - m_from.y());
    painter->translate(horizontal ? 0 : half, horizontal ? half : 0);
    paintLine(painter);
}

void StraightLine::paintLine(QPainter* painter)
{
    painter->setPen(pen());
    painter->drawLine(QLineF(m_from, m_to));
}
