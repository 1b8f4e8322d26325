/*
 * Sorts search rows into distance rings and builds the list with its headers. The calls build on
 * each other: reset reads the settings, computeBounds needs the circle count from it, place needs
 * the bounds, and order needs the ring that place wrote into each row. Bounds and counts are kept
 * in the object, while ordering and counting work on the passed rows alone.
 */
#include "RepDistanceRings.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "RepProfileRows.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double RING_STEP = 10;

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// A positive number of the settings, else the fallback.
double positiveSetting(const QVariant& settings, const QString& key, double fallback)
{
    // Text, missing values and infinities end in the same test: only a finite number above zero
    // passes.
    const double value = JsConv::toNumber(QJsonValue::fromVariant(Utils::fieldOf(settings, key)));
    return std::isfinite(value) && value > 0 ? value : fallback;
}

// The next multiple of ten above value, unless value is one already (0 is not).
double toMultipleOfTen(double value)
{
    const double rest = std::fmod(value, RING_STEP);
    // 23 leaves a rest of 3 and becomes 30, 12.5 becomes 20, and 40 stays. 0 becomes 10, so the
    // bounds never collapse to zero.
    return value == 0 || rest != 0 ? value + RING_STEP - rest : value;
}
} // namespace

void RepDistanceRings::reset(const QVariant& findRepSettings)
{
    rangeArray.clear();
    repCountsArray.clear();
    avgRadius = 0;
    maxDistance = 0;
    minRadius = positiveSetting(findRepSettings, QStringLiteral("minCircleRadiusToDisplay"),
                                DEFAULT_MIN_RADIUS);
    const int circles = JsConv::toInt32(positiveSetting(
        findRepSettings, QStringLiteral("maxCirclesToDisplay"), DEFAULT_MAX_CIRCLES));
    // Tested again after the conversion, because a positive number can still turn into an int that
    // is not positive, and computeBounds divides by it.
    maxCircles = circles > 0 ? circles : DEFAULT_MAX_CIRCLES;
}

void RepDistanceRings::computeBounds(const QJsonArray& entries)
{
    double largest = 0;
    for (const QJsonValue& entry : entries) {
        QJsonObject address;
        if (!RepProfileRows::firstAddress(entry.toObject(), &address))
            continue;
        const double distance = JsConv::toNumber(RepProfileRows::distanceOf(address));
        if (std::isfinite(distance))
            largest = std::max(largest, distance);
    }
    // With 4 circles and a minimum radius of 5, a largest distance of 73.2 gives 74, then 80; 80 /
    // 4 is a step of 20 and the bounds are 5, 20, 40, 60, 80. Without any distance the step is 10.
    maxDistance = toMultipleOfTen(std::ceil(largest));
    avgRadius = toMultipleOfTen(maxDistance / maxCircles);
    rangeArray = {minRadius};
    for (int k = 1; k <= maxCircles; ++k)
        rangeArray.append(k * avgRadius);
    // One count for each bound, ring 0 included, hence the extra element.
    repCountsArray = QList<int>(maxCircles + 1, 0);
}

int RepDistanceRings::ringOf(double distance) const
{
    for (int k = 0; k < rangeArray.size(); ++k) {
        // The strict comparison puts a distance on a bound into the outer ring: with bounds 5, 20,
        // 40, a distance of 20 gives ring 2. NaN passes no comparison and ends in the last ring.
        if (rangeArray.at(k) > distance)
            return k;
    }
    return maxCircles;
}

QString RepDistanceRings::labelOf(int ring, const QString& unit) const
{
    const QString upper = JsConv::numberToText(roundHalfUp(rangeArray.value(ring)));
    const QString lower = ring == 0 ? QStringLiteral("0")
                                    : JsConv::numberToText(roundHalfUp(rangeArray.value(ring - 1)));
    return lower + u'-' + upper + u' ' + unit;
}

void RepDistanceRings::place(RepProfileVO* row, const QJsonObject& address, bool kilometres,
                             const QString& unit)
{
    const QJsonValue sent = RepProfileRows::distanceOf(address);
    // A distance that was not sent counts as 0 and lands in ring 0. In miles, 40 km become 25,
    // which is ring 2 and "20-40" with bounds 5, 20, 40, 60, 80.
    double distance = sent.isUndefined() ? 0 : JsConv::toNumber(sent);
    if (!kilometres)
        distance /= KM_PER_MILE;
    row->rangeIndex = ringOf(distance);
    row->distance = labelOf(row->rangeIndex, unit);
    // Before computeBounds the counts are empty, so the index is checked first.
    if (row->rangeIndex < repCountsArray.size())
        ++repCountsArray[row->rangeIndex];
}

namespace {
void shuffleRuns(QList<RepProfileVO>* rows)
{
    qsizetype start = 0;
    while (start < rows->size()) {
        qsizetype end = start + 1;
        // A run is a stretch of neighbours with the same ring, so the rows must already be sorted
        // by ring.
        while (end < rows->size() && rows->at(end).rangeIndex == rows->at(start).rangeIndex)
            ++end;
        if (end - start > 1) {
            QVariantList run;
            for (qsizetype i = start; i < end; ++i)
                run.append(QVariant::fromValue(rows->at(i)));
            const QVariantList shuffled = Utils::doRandomSort(run);
            for (qsizetype i = start; i < end; ++i)
                (*rows)[i] = shuffled.at(i - start).value<RepProfileVO>();
        }
        start = end;
    }
}

void moveRecommendedFirst(QList<RepProfileVO>* rows)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < rows->size(); ++i) {
        if (rows->at(i).recommendedRep.compare(QLatin1String("Y"), Qt::CaseInsensitive) != 0)
            continue;
        // A second recommended row ends the search without a move: only a single one is put first.
        if (found >= 0)
            return;
        found = i;
    }
    if (found > 0)
        rows->move(found, 0);
}

QList<RepProfileVO> withHeaders(const QList<RepProfileVO>& rows)
{
    QList<RepProfileVO> headed;
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start + 1;
        while (end < rows.size() && rows.at(end).rangeIndex == rows.at(start).rangeIndex)
            ++end;
        // The header copies the first row of its run and so carries the ring and label of the
        // group. A recommended row moved ahead from ring 1 forms its own run, so ring 1 can get
        // two headers: rings 1, 0, 0, 1 give totals 1, 2, 1.
        RepProfileVO header = rows.at(start);
        header.isHeader = 1;
        header.groupTotal = int(end - start);
        headed.append(header);
        headed.append(rows.mid(start, end - start));
        start = end;
    }
    return headed;
}
} // namespace

QList<RepProfileVO> RepDistanceRings::order(QList<RepProfileVO> rows, bool showRecommended)
{
    std::stable_sort(rows.begin(), rows.end(), [](const RepProfileVO& a, const RepProfileVO& b) {
        return a.rangeIndex < b.rangeIndex;
    });
    // Shuffling must follow the sort and come before the move, which would otherwise be undone or
    // split a run too early.
    shuffleRuns(&rows);
    if (showRecommended)
        moveRecommendedFirst(&rows);
    return withHeaders(rows);
}

int RepDistanceRings::representativeCount(const QList<RepProfileVO>& rows)
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const RepProfileVO& row) { return row.isHeader == 0; }));
}
