/*
 * Cuts the segment between two points into dash lines by walking a pen from the left end and
 * adding up pattern lengths. Swapping the two end points gives the same dashes, since the start
 * corner comes from the bounding box. Pen and end share one clamp, so dashes never pass the end
 * corner.
 */
#include "DashedLineGeometry.h"

#include <cmath>
#include <numeric>

QList<QLineF> DashedLineGeometry::dashes(const QPointF& from, const QPointF& to,
                                         const QList<double>& pattern)
{
    const double left = std::min(from.x(), to.x());
    const double right = std::max(from.x(), to.x());
    const double top = std::min(from.y(), to.y());
    const double bottom = std::max(from.y(), to.y());
    const double width = right - left;
    const double height = bottom - top;
    const double length = std::hypot(width, height);
    const double patternLength = std::accumulate(pattern.cbegin(), pattern.cend(), 0.0);
    if (pattern.isEmpty() || length <= 0 || patternLength <= 0)
        return {};

    // Lines whose ends rise or fall together run from the top-left corner, the others from the
    // bottom-left one.
    const bool downward = (from.x() <= to.x()) == (from.y() <= to.y());
    const QPointF start(left, downward ? top : bottom);
    const QPointF end(right, downward ? bottom : top);
    // The angle is measured from the vertical, so the sine scales x and the cosine scales y.
    const double sinTheta = width / length;
    const double cosTheta = (downward ? height : -height) / length;

    QList<QLineF> result;
    QPointF pen = start;
    // A fractional count rounds up in the loop: length 25 over pattern 10, 5 gives 1.67, so two
    // passes run.
    const double passes = std::min(length / patternLength, double(MAX_PASSES));
    for (int n = 0; n < passes; ++n) {
        for (int i = 0; i < pattern.size(); ++i) {
            const QPointF before = pen;
            pen += QPointF(pattern.at(i) * sinTheta, pattern.at(i) * cosTheta);
            if (QLineF(start, pen).length() > length)
                pen = end;
            const bool drawn = i % 2 == 0;
            // Once the pen sits on the end corner, later steps have no length and add nothing.
            if (drawn && pen != before)
                result.append(QLineF(before, pen));
        }
    }
    return result;
}
