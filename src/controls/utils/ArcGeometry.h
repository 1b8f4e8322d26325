#pragma once

#include <QList>
#include <QPointF>

// Arcs drawn as straight segments, one per degree. Angles are in degrees with y growing
// downwards, so 270 is the top of the circle and growing angles turn clockwise.
class ArcGeometry {
public:
    static constexpr double DEGREE_TO_RADIAN = 0.0174532925;
    static constexpr double TOP = 270;

    // The pen's path from start to end: the start point, then one point per segment; empty
    // when the span rounds to no segment.
    static QList<QPointF> points(double startDegrees, double endDegrees, QPointF centre,
                                 double radius);
    // Where an arc from start covering loaded of total of the circle ends; start itself (no
    // arc) when the total is not positive or either number is not finite.
    static double sweepEnd(double startDegrees, double loaded, double total);
};
