#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>

// The dashes of a dashed line from one end point to the other: the pattern alternates drawn
// and skipped lengths, starting with a dash at the start corner of the line's bounding box, and
// restarts in every pass; the last dash or gap is cut at the end corner.
class DashedLineGeometry {
public:
    // Bounds the work for a tiny pattern over a long line.
    static constexpr int MAX_PASSES = 10000;

    static QList<QLineF> dashes(const QPointF& from, const QPointF& to,
                                const QList<double>& pattern);
};
