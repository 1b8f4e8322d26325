#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The measures of the spread carousel: its height for the orientation and the extras bar, the
// place of the grid button, the thumbnails' widths and the tie between the strip's scroll
// position and the slider. Lengths are units times the scale factor s.
class SpreadsCarouselRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY changed)
    Q_PROPERTY(double scrollWidthPerItem READ scrollWidthPerItem NOTIFY changed)
public:
    static constexpr double CELL_WIDTH = 115;
    static constexpr double CELL_HEIGHT = 81;
    static constexpr double HALF_CELL_WIDTH = 57.5;
    static constexpr double DISTANCE_GAP = 25;
    static constexpr double HEIGHT_WITH_BAR = 250;
    static constexpr double HEIGHT = 200;
    static constexpr double BAR_HEIGHT = 50;
    static constexpr double GRID_BUTTON_MARGIN = 15;

    using QObject::QObject;

    double scaleFactor() const { return m_scale; }
    void setScaleFactor(double scale);
    double scrollWidthPerItem() const { return m_scrollWidthPerItem; }

    // The panel's height: with the bar only in portrait once resized; the screen's first
    // height (landscape too) follows showExtrasGallery alone.
    Q_INVOKABLE double panelHeight(int showExtrasGallery, bool landscape) const;
    Q_INVOKABLE bool barShown(int showExtrasGallery, bool landscape) const;
    // The grid button's bottom offset above the panel's bottom.
    Q_INVOKABLE double gridButtonBottom(bool barShown) const;
    // A cover or back whose small image is there or awaited is half a cell wide.
    Q_INVOKABLE double thumbnailWidth(const QString& spreadType, int isSmallDownloaded) const;
    Q_INVOKABLE double miniWidth(double viewWidth) const;
    // Where a full view's released drag settles: the next whole page of the strip's width in
    // the drag's direction, within the content.
    Q_INVOKABLE static double pageTarget(double position, double dragStart, double pageWidth,
                                         double contentWidth);

    // Kept from the first call until forget(): (content width - one cell) / slider maximum;
    // a strip of one item has no range and keeps the slider at 0.
    Q_INVOKABLE double measure(double contentWidth, double sliderMaximum);
    Q_INVOKABLE void forget();
    Q_INVOKABLE double sliderValue(double scroll, double contentWidth, double sliderMaximum);
    Q_INVOKABLE double scrollPosition(double sliderValue, double contentWidth,
                                      double sliderMaximum);

Q_SIGNALS:
    void changed();

private:
    double m_scale = 1;
    double m_scrollWidthPerItem = 0;
    bool m_measured = false;
};
