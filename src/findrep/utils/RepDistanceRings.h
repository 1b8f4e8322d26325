#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

// The distance rings of one search answer: the bounds come from the largest distance as the
// service sends it (kilometres), each representative's ring from its distance in the market's
// unit. Ring 0 runs from 0 up to bound 0, ring k from bound k-1 up to bound k; a distance on a
// bound belongs to the outer ring, one beyond the last bound to the last ring.
class RepDistanceRings {
public:
    // Taken when the market's ring settings are missing, zero or not numbers.
    static constexpr int DEFAULT_MAX_CIRCLES = 4;
    static constexpr double DEFAULT_MIN_RADIUS = 5;
    // Distances divide by this in a market whose unit is not "km".
    static constexpr double KM_PER_MILE = 1.6;

    // Empty bounds and counts; the ring settings read again from findRepSettings.
    void reset(const QVariant& findRepSettings);
    // From every entry's first address that has a distance that reads as a number.
    void computeBounds(const QJsonArray& entries);
    // The ring of a distance in the market's unit.
    int ringOf(double distance) const;
    // "lo-hi unit", the bounds rounded half up.
    QString labelOf(int ring, const QString& unit) const;
    // Gives a row of an entry with an address its ring and label, and counts it.
    void place(RepProfileVO* row, const QJsonObject& address, bool kilometres, const QString& unit);

    // By ring, shuffled inside each ring, the one recommended row first (showRecommended), a
    // header row before every run of one ring.
    static QList<RepProfileVO> order(QList<RepProfileVO> rows, bool showRecommended);
    static int representativeCount(const QList<RepProfileVO>& rows);

    QList<double> rangeArray;
    QList<int> repCountsArray;
    double maxDistance = 0;
    int maxCircles = DEFAULT_MAX_CIRCLES;
    double minRadius = DEFAULT_MIN_RADIUS;
    double avgRadius = 0;
};
