/*
 * Computes the points along an arc and the angle where a partial arc ends. The result of sweepEnd
 * can serve as the end angle of points.
 */
#include "ArcGeometry.h"

#include <cmath>

namespace {
QPointF pointAt(double degrees, QPointF centre, double radius)
{
    const double angle = degrees * ArcGeometry::DEGREE_TO_RADIAN;
    return {centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)};
}
} // namespace

QList<QPointF> ArcGeometry::points(double startDegrees, double endDegrees, QPointF centre,
                                   double radius)
{
    const double span = endDegrees - startDegrees;
    if (!std::isfinite(span))
        return {};
    // The rounded count divides the exact span, so the last point still lands on the end: 90.4
    // degrees become 90 segments of about 1.004. A negative span yields no path.
    const long segments = std::lround(span);
    if (segments < 1)
        return {};
    QList<QPointF> path;
    path.reserve(segments + 1);
    path.append(pointAt(startDegrees, centre, radius));
    for (long i = 1; i <= segments; ++i)
        path.append(pointAt(startDegrees + span / double(segments) * double(i), centre, radius));
    return path;
}

double ArcGeometry::sweepEnd(double startDegrees, double loaded, double total)
{
    if (!std::isfinite(loaded) || !std::isfinite(total) || total <= 0)
        return startDegrees;
    // From 270, 50 of 200 ends at 360.
    return startDegrees + loaded / total * 360;
}
