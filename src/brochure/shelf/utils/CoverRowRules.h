#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

// The rules of the brochure cover list and its rows: which cover counts as shown after a swipe,
// the gap between tiles, the cover box, what a tap on a cover does and the progress a row shows.
// Rows hand in their brochure as a record (a map of its fields).
// QML: CoverRowRules.getItemInView(list.indicesInView, total, list.contentX > 0)
class CoverRowRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Tap { Ignore, View, Options, FetchCover };
    Q_ENUM(Tap)

    using QObject::QObject;

    // inView: the indices of the rows at least partly in view, in increasing order.
    Q_INVOKABLE static int getItemInView(const QVariantList& inView, int total, bool scrolled);
    // 0.3 × width ÷ 24 when the tile is wider than half the spread ratio allows, else ÷ 6.
    Q_INVOKABLE static double tileGap(double listWidth, double tileWidth, double tileHeight,
                                      double spreadRatio);
    // AppConstants.ASPECT_RATIO_SPREAD: measured, else 1.465.
    Q_INVOKABLE static double spreadRatio();
    // The page-shaped box (half the spread ratio) that fits a row of that width and height.
    Q_INVOKABLE static QSizeF coverBox(double rowWidth, double rowHeight, double spreadRatio);
    // busy: the progress overlay or the loading icon is up.
    Q_INVOKABLE static int tapAction(const QVariantMap& brochure, bool busy);
    // Waiting or downloading: the row puts up its overlay when it is made.
    Q_INVOKABLE static bool isInProgress(const QVariantMap& brochure);
    Q_INVOKABLE static bool showsDownloadedMark(const QVariantMap& brochure);
    // The whole-number percentage, truncated; 0 for a total of 0 or less.
    Q_INVOKABLE static int progressPercent(double loaded, double total);
};
