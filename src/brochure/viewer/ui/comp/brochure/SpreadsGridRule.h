#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The measures of the spread grid: tiles of 138 × 97 units in rows with gaps of 15, centred by
// a side margin, opened scrolled to the row of the selected spread (rows counted 86 + 15 apart),
// and the single-page tiles' image areas. Lengths are units times the scale factor s.
class SpreadsGridRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY changed)
public:
    static constexpr double TILE_WIDTH = 138;
    static constexpr double TILE_HEIGHT = 97;
    static constexpr double GAP = 15;
    static constexpr double ROW_STEP = 86;
    static constexpr double MINI_HEIGHT = 86;
    static constexpr double SCROLL_TOP = 56;
    static constexpr double PAGE_SHIFT = 34.5;

    using QObject::QObject;

    double scaleFactor() const { return m_scale; }
    void setScaleFactor(double scale);

    // (width mod (tile + gap)) + gap.
    Q_INVOKABLE double sideMargin(double width) const;
    // At least one.
    Q_INVOKABLE int tilesPerRow(double width) const;
    Q_INVOKABLE double initialScroll(int selectedIndex, double width) const;
    // One full row of tiles; none in a view narrower than a tile.
    Q_INVOKABLE double miniWidth(double width) const;
    // A cover or back is half a tile wide unless its small image failed (state 0).
    Q_INVOKABLE double imageWidth(const QString& spreadType, int isSmallDownloaded) const;
    // The half-wide image area's centre right of the tile's centre: the cover right, the back
    // left; a failed image, shown whole, stays centred.
    Q_INVOKABLE double imageShift(const QString& spreadType, int isSmallDownloaded) const;

Q_SIGNALS:
    void changed();

private:
    double m_scale = 1;
};
