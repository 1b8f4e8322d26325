/*
 * Strokes the dashes that DashedLineGeometry cuts from the line; StraightLine::paint() shifts the
 * painter before it calls paintLine().
 */
#include "DashedLine.h"

#include "controls/utils/DashedLineGeometry.h"

#include <QPainter>

DashedLine::DashedLine(QQuickItem* parent)
    : StraightLine(parent)
{}

void DashedLine::setDashes(const QList<double>& dashes)
{
    m_dashes = dashes;
    Q_EMIT dashesChanged();
    // The pattern does not affect the implicit size, so a repaint is enough.
    update();
}

void DashedLine::paintLine(QPainter* painter)
{
    const QList<QLineF> segments = DashedLineGeometry::dashes(from(), to(), m_dashes);
    if (segments.isEmpty())
        return;
    painter->setPen(pen());
    painter->drawLines(segments);
}
